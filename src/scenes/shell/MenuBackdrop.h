#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextureId.h"

// A screen's background picture, stretched to cover whatever the camera shows, with a soft
// darkening towards the bottom so buttons and text stand out.
class MenuBackdrop : public Component {
public:
    TextureId picture;
    // A second picture laid over the first, `nextAlpha` opaque: a blend between two looks.
    TextureId next;
    float nextAlpha = 0;
    Color shade{6, 12, 24, 150};

    void Draw(DrawList& out) const override;
};
