#pragma once
#include "platform/Component.h"
#include "platform/TextureId.h"

// The level's background picture, filling the design area.
class LevelBackground : public Component {
public:
    LevelBackground() = default;
    explicit LevelBackground(TextureId picture_) : picture(picture_) {}

    TextureId picture;

    void Draw(DrawList& out) const override;
};
