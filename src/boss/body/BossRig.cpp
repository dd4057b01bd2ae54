/*
 * Works out which animation a body shows and draws its parts from it. Shown picks the animation
 * and its time from the body's tracks, Placed turns that moment into world-space sprites, and Draw
 * paints them with the hit flash and the sparkles of an appearing body. The pose is not stored:
 * Draw, Placed and Vanished each ask Shown again, so they follow the same rule.
 */
#include "boss/body/BossRig.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "shell/prefs/CachedSetting.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kPi = 3.14159265f;

Vec3 Rotated(Vec3 v, float degrees) {
    const float r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// Rounds to the nearest value, and 255 leaves the other factor unchanged: 255 * 200 gives (51000 +
// 127) / 255 = 200.
uint8_t Times(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}
Color Times(Color a, Color b) {
    return {Times(a.r, b.r), Times(a.g, b.g), Times(a.b, b.b), Times(a.a, b.a)};
}
const TextureId& Sparkle() {
    static const TextureId kSparkle = TextureId::Named("particle");
    return kSparkle;
}
}  // namespace

BossRig::BossRig(const RigDefinition& look, float radius)
    : layer(UiLayers::kField + 5), look_(&look), radius_(radius) {
    for (const RigPart& p : look.parts) {
        textures_.push_back(TextureId::Named(p.texture));
        // A part without a silhouette still gets an empty id, so both lists share the index of
        // look.parts.
        flashes_.push_back(p.flashes ? TextureId::Named(p.texture + "_flash") : TextureId{});
    }
}

void BossRig::Awake() {
    body_ = object().GetComponent<SkeletonAnimation>();
    if (body_) look_->SetDurations(*body_);
}

void BossRig::Flash(Color tint) {
    flashUntil_ = engine().Time() + kFlashSeconds;
    flashTint_ = tint;
}

bool BossRig::Flashing() const {
    // The small margin ends the flash on the step that reaches its end time, even if rounding
    // leaves the clock a hair short.
    return engine().Time() < flashUntil_ - 1e-9;
}

PoseMoment BossRig::Shown() const {
    PoseMoment m;
    m.clock = engine().Time();
    // Idle, looped on the engine clock, is the fallback when there is no skeleton or no track has
    // anything to show.
    m.duration = look_->Duration(BossAnimation::Idle);
    m.seconds = static_cast<float>(std::fmod(m.clock, static_cast<double>(m.duration)));
    if (lookAt) m.lookAt = (*lookAt - object().Position()) / Scale();
    if (!body_) return m;
    for (int track = kHighestTrack; track >= 0; --track) {
        const auto animation = BossAnimationNamed(body_->CurrentAnimation(track));
        if (!animation) continue;
        // With a finished hit on track 1 and idle on track 0, the loop passes over the hit and
        // returns idle; a finished death is kept.
        if (body_->IsComplete(track) && !RowOf(*animation).holds) continue;
        m.animation = *animation;
        m.seconds = body_->TrackTime(track);
        m.duration = look_->Duration(*animation);
        return m;
    }
    return m;
}

bool BossRig::Vanished() const {
    const PoseMoment m = Shown();
    // This relies on the animation being a holding one; otherwise Shown would drop it once it was
    // complete.
    return m.animation == BossAnimation::Vanish && m.seconds >= m.duration;
}

std::vector<PlacedPart> BossRig::Placed() const {
    std::vector<PlacedPart> out;
    const PoseMoment m = Shown();
    const PartPose root = RigPose::Root(m);
    const Vec3 scale = object().WorldScale() * Scale();
    const Vec3 centre = object().Position();
    for (size_t i = 0; i < look_->parts.size(); ++i) {
        const RigPart& part = look_->parts[i];
        const PartPose pose = RigPose::Part(part, m);
        // The part turns about its pivot, then the whole body bends, squashes and moves.
        Vec3 local = part.at + pose.offset + part.pivot - Rotated(part.pivot, pose.rotation);
        // By now a pivot at (0, -1) with a 90 degree turn has moved the part's centre by (-1, -1),
        // which leaves the pivot point in place. Scaling before the root rotation keeps the squash
        // along the body's own axes.
        local = Rotated({local.x * root.scaleX, local.y * root.scaleY}, root.rotation);
        PlacedPart placed;
        placed.texture = textures_[i];
        placed.flash = flashes_[i];
        placed.position = centre + Vec3{(local.x + root.offset.x) * scale.x,
                                        (local.y + root.offset.y) * scale.y, 0};
        placed.size = {part.size.x * pose.scaleX * root.scaleX * scale.x,
                       part.size.y * pose.scaleY * root.scaleY * scale.y};
        placed.rotation = root.rotation + part.turn + pose.rotation;
        placed.tint = Times(root.tint, pose.tint).WithAlphaF(root.alpha * pose.alpha);
        out.push_back(placed);
    }
    return out;
}

void BossRig::Draw(DrawList& out) const {
    if (hidden) return;
    const std::vector<PlacedPart> parts = Placed();
    const bool flashing = Flashing();
    // A hit still shows on the body, only dimmer, for players who asked for less flashing.
    static const CachedSetting reduced(PlayerSettings::ReducedFlashing);
    const float flashAlpha = reduced.Get() ? kReducedFlashAlpha : kFlashAlpha;
    for (const PlacedPart& p : parts) {
        if (p.tint.a == 0) continue;
        out.Sprite(p.texture, p.position, p.size, p.rotation, p.tint, layer);
        if (flashing && p.flash) {
            const Color over = flashTint_.WithAlphaF(flashAlpha * (p.tint.a / 255.f));
            out.Sprite(p.flash, p.position, p.size, p.rotation, over, layer);
        }
    }
    // Sparkles burst outwards while the body appears.
    const PoseMoment m = Shown();
    if (m.animation != BossAnimation::Appear) return;
    const float u = m.Progress();
    const float s = Scale() * object().WorldScale().x;
    for (int i = 0; i < 10; ++i) {
        const float a = i * 2 * kPi / 10 + u * 2;
        // Over the animation the odd sparkles move out from 0.3 to 1.4 radii, and the even ones
        // stay at 0.8 of that distance.
        const float r = (0.3f + 1.1f * u) * radius_ * (i % 2 ? 1.f : 0.8f);
        const Color c = (i % 3 ? Color{255, 244, 200} : Color{160, 236, 255}).WithAlphaF(1 - u);
        const float size = 0.28f * s * (1 - 0.5f * u);
        out.Sprite(Sparkle(), object().Position() + Vec3{std::cos(a) * r, std::sin(a) * r},
                   {size, size}, 0, c, layer + 1);
    }
}
