/*
 * Plays a short break-up of a beaten body from a snapshot of its placed parts. Leave takes the
 * parts by value, so the remains do not need the rig afterwards. Update ages the remains and ends
 * them, and Draw works out each position from that age and a fixed hash, keeping no state per
 * piece.
 */
#include "boss/body/BossRemains.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kFall = 2.4f;  // world units per second squared

// A fixed spread per part, so the remains never draw from the game's random stream.
float Spread(size_t i, uint32_t salt) {
    // Unsigned products wrap by definition, and i + 1 keeps the first one from being zero for part
    // 0.
    uint32_t h = static_cast<uint32_t>(i + 1) * 2654435761u ^ salt * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFF) / 65535.f;
}
}  // namespace

Object& BossRemains::Leave(Scene& scene, const BossRig& rig) {
    Object& o = scene.CreateObject("BossRemains");
    o.SetPosition(rig.object().Position());
    // Scale times the look's radius is the body's own radius: a look laid out for 0.75 on a body
    // of 1.5 has scale 2, giving 1.5.
    o.AddComponent<BossRemains>(rig.Placed(), rig.Scale() * rig.look().radius, rig.layer);
    return o;
}

BossRemains::BossRemains(std::vector<PlacedPart> parts, float radius, int layer)
    : parts_(std::move(parts)), radius_(radius), layer_(layer) {}

void BossRemains::Update() {
    age_ += GameTime::kDeltaTime;
    if (age_ >= kSeconds) object().GetScene().Destroy(object());
}

void BossRemains::Draw(DrawList& out) const {
    const float u = std::min(1.f, age_ / kSeconds);
    const Vec3 centre = object().Position();
    const float fade = 1 - u * u;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const PlacedPart& p = parts_[i];
        if (p.tint.a == 0) continue;
        // Each piece is thrown away from the middle, a little upwards, and falls back.
        Vec3 away = p.position - centre;
        away.z = 0;
        // A part at the centre has no usable direction to normalize, so it gets one that points
        // mostly upwards.
        if (away.Length() < 0.05f * radius_) away = {Spread(i, 1) - 0.5f, 1};
        const Vec3 dir = away.Normalized();
        const float speed = radius_ * (1.4f + 1.6f * Spread(i, 2));
        const Vec3 velocity = dir * speed + Vec3{0, radius_ * (0.8f + Spread(i, 3))};
        // Position follows from age alone: by 1.2 seconds the fall has taken off 0.5 * 2.4 * 1.44,
        // about 1.73 world units.
        const Vec3 at = p.position + velocity * age_ - Vec3{0, 0.5f * kFall * age_ * age_};
        const float spin = (Spread(i, 4) - 0.5f) * 720 * age_;
        const float shrink = 1 - 0.35f * u;
        const Vec3 size{p.size.x * shrink, p.size.y * shrink};
        const Color darker{static_cast<uint8_t>(p.tint.r * (1 - 0.35f * u)),
                           static_cast<uint8_t>(p.tint.g * (1 - 0.35f * u)),
                           static_cast<uint8_t>(p.tint.b * (1 - 0.35f * u)), p.tint.a};
        out.Sprite(p.texture, at, size, p.rotation + spin, darker.WithAlphaF(fade), layer_);
    }
    // Dust and sparks spreading from where it stood.
    static const TextureId kPuff = TextureId::Named("particle");
    for (int i = 0; i < 14; ++i) {
        const float a = i * 2 * kPi / 14 + Spread(i, 5);
        // The square root spreads the dust fast at first: a quarter of the way through, it has
        // done half of its growth.
        const float r = radius_ * (0.4f + 1.6f * std::sqrt(u)) * (0.7f + 0.5f * Spread(i, 6));
        const bool spark = i % 3 == 0;
        const Color c = spark ? Color{255, 214, 120} : Color{190, 180, 170};
        const float size = radius_ * (spark ? 0.35f : 0.8f) * (1 + u);
        out.Sprite(kPuff, centre + Vec3{std::cos(a) * r, std::sin(a) * r - 0.3f * u * radius_},
                   {size, size}, 0, c.WithAlphaF(0.8f * (1 - u)), layer_ + 1);
    }
}
