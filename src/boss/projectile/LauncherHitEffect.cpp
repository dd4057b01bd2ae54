#include "boss/projectile/LauncherHitEffect.h"

#include <algorithm>

#include "boss/battle/BattleClock.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/ui/UiLayers.h"

namespace {
// Above the launcher, where the face does not hide the ball in hand.
constexpr float kAbove = 0.55f;
constexpr float kSize = 0.5f;
}  // namespace

void LauncherHitEffect::Show(Scene& scene, Vec3 at, float seconds) {
    if (seconds <= 0) return;
    Object& o = scene.CreateObject("LauncherHit");
    o.SetPosition(at);
    o.AddComponent<LauncherHitEffect>(seconds);
}

void LauncherHitEffect::Update() {
    const BattleClock* clock = BattleClock::Of(scene());
    age += clock ? clock->Delta() : 0.f;
    if (age >= seconds) scene().Destroy(object());
}

void LauncherHitEffect::Draw(DrawList& out) const {
    // It pops up quickly and fades over its last third.
    const float grow = std::min(1.f, age / 0.15f);
    const float fade = std::clamp((seconds - age) / (seconds / 3), 0.f, 1.f);
    const Vec3 at = object().Position() + Vec3(0, kAbove * grow, 0);
    const float d = kSize * (0.5f + 0.5f * grow);
    out.Sprite(TextureId::Named("shot_hit_face"), at, {d, d}, 0,
               Color(255, 255, 255, static_cast<uint8_t>(255 * fade)), UiLayers::kFieldEffects + 2);
}
