#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/DrawList.h"
#include "shell/ui/UiWidget.h"

// A label. With `maxWidth` above 0 the text wraps at word boundaries to stay within it; the
// wrapped lines are kept until the text or its size changes, so drawing stays cheap.
class UiText : public UiWidget {
public:
    UiText() { blocksPointer = false; }

    // The least height in screen pixels a text is drawn at, whatever the window's size.
    static constexpr float kMinScreenPixels = 13.f;

    std::string text;
    float textSize = 0.3f;  // world units, before scale
    Color color{255, 255, 255};
    TextAlign align = TextAlign::Center;
    float maxWidth = 0;
    float lineSpacing = 1.25f;
    // A soft drop shadow under the glyphs, for text over busy backgrounds.
    bool shadow = false;

    void SetText(std::string value) { text = std::move(value); }
    void Draw(DrawList& out) const override;
    // The lines the text is drawn in (one line unless it wraps).
    const std::vector<std::string>& Lines() const;
    // Width in world units the unwrapped text takes, after scale.
    float PreferredWidth() const;

private:
    float ScaledSize() const;
    mutable std::vector<std::string> lines_;
    mutable std::string wrappedText_;
    mutable float wrappedSize_ = -1, wrappedWidth_ = -1;
};
