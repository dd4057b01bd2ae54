#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextureId.h"
#include "platform/Vec3.h"

// A picture that travels with a ball: its shadow or its ice cover.
class BallDecal : public Component {
public:
    BallDecal() = default;
    BallDecal(TextureId texture_, float size_, float depthBias_, Color tint_ = {})
        : texture(texture_), size(size_), depthBias(depthBias_), tint(tint_) {}

    TextureId texture;
    float size = 0.52f;
    // Added to the depth when drawing: a shadow sits behind every ball, not just its own.
    float depthBias = 0;
    Color tint;

    void Draw(DrawList& out) const override;
};
