#pragma once
#include <optional>
#include <vector>

#include "boss/body/RigDefinition.h"
#include "boss/body/RigPose.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextureId.h"
#include "platform/Vec3.h"

class SkeletonAnimation;

// A part as drawn this frame, in world space.
struct PlacedPart {
    TextureId texture;
    TextureId flash;  // none when the part has no silhouette
    Vec3 position;
    Vec3 size;
    float rotation = 0;
    Color tint;
};

// Draws a boss look from the SkeletonAnimation on the same object: the highest track that
// plays something shows. A once-only animation that has played through gives way to the
// track below, unless it holds its last pose ("die", "bienmat"). Drawing only: nothing here
// changes the fight.
class BossRig : public Component {
public:
    static constexpr float kFlashSeconds = 0.12f;
    static constexpr float kFlashAlpha = 0.8f;
    static constexpr float kReducedFlashAlpha = 0.3f;
    // The tracks the boss code plays on are few; the rig looks at these, highest first.
    static constexpr int kHighestTrack = 3;

    // `radius` scales the look from the radius its parts were laid out for.
    BossRig(const RigDefinition& look, float radius);

    void Awake() override;
    void Draw(DrawList& out) const override;

    // Lays the white silhouette (tinted, so a gold flash is possible) over the body.
    void Flash(Color tint = {});
    bool Flashing() const;

    // The animation the body shows now and how far into it.
    PoseMoment Shown() const;
    // "bienmat" has played through: the body is invisible and must not be hit.
    bool Vanished() const;
    // Where each part is drawn now, back to front.
    std::vector<PlacedPart> Placed() const;

    const RigDefinition& look() const { return *look_; }
    float Scale() const { return radius_ / look_->radius; }

    // The world point the eyes follow (the launcher); none looks straight ahead.
    std::optional<Vec3> lookAt;
    // Sent behind the field: not drawn at all.
    bool hidden = false;
    int layer;

private:
    const RigDefinition* look_;
    float radius_;
    SkeletonAnimation* body_ = nullptr;
    double flashUntil_ = -1;
    Color flashTint_;
    std::vector<TextureId> textures_;
    std::vector<TextureId> flashes_;
};
