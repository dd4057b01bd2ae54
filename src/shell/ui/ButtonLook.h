#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextureId.h"

class UiButton;
class UiImage;
class UiText;

// A two-state button look: active (clickable, active pictures and label colour) or inactive
// (not clickable, inactive pictures and colour). images[i] shows activeSprites[i] or
// inactiveSprites[i]; an empty texture hides that picture.
class ButtonLook : public Component {
public:
    std::vector<UiImage*> images;
    std::vector<TextureId> activeSprites;
    std::vector<TextureId> inactiveSprites;
    Color activeTextColor{255, 255, 255};
    Color inactiveTextColor{150, 150, 150};
    UiButton* button = nullptr;
    UiText* buttonText = nullptr;
    bool isActive = true;

    void SetActiveSprite(bool active);
    void SetText(const std::string& text);
};
