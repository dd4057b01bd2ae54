#pragma once
#include "platform/Color.h"
#include "platform/TextureId.h"
#include "shell/ui/UiWidget.h"

// A picture or, without a texture, a filled rounded rectangle. Decorative by default: it lets
// the pointer through unless `blocksPointer` is set (panels that must swallow taps).
class UiImage : public UiWidget {
public:
    UiImage() { blocksPointer = false; }

    TextureId texture;
    Color color{255, 255, 255};
    float cornerRadius = 0;
    // An outline around shapes; 0 draws none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 0};
    float rotation = 0;

    void Draw(DrawList& out) const override;
};
