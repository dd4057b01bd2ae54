/*
 * Draws a short-lived beam whose whole look follows from its age. Show fixes the start and the
 * target once, so the beam does not follow the launcher; Update adds battle time and destroys the
 * object at the end.
 */
#include "boss/firing/LaserBeam.h"

#include <algorithm>
#include <cmath>

#include "boss/battle/BattleClock.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/ui/UiLayers.h"

void LaserBeam::Show(Scene& scene, Vec3 from, Vec3 towards) {
    Object& o = scene.CreateObject("LaserBeam");
    o.SetPosition(from);
    o.AddComponent<LaserBeam>().towards = towards;
}

void LaserBeam::Update() {
    const BattleClock* clock = BattleClock::Of(scene());
    age += clock ? clock->Delta() : 0.f;
    if (age >= kSeconds) scene().Destroy(object());
}

void LaserBeam::Draw(DrawList& out) const {
    const Vec3 from = object().Position();
    // Depth is left out, so the beam stays at the depth it starts from.
    const Vec3 way = Vec3(towards.x - from.x, towards.y - from.y, 0);
    if (way.SqrLength() == 0) return;
    // It shoots out in a tenth of a second, pulses, and thins away over its last half second.
    const float reach = std::min(1.f, age / 0.1f);
    const float fade = std::clamp((kSeconds - age) / 0.5f, 0.f, 1.f);
    // Swings between 0.5 and 1, a little over six times a second.
    const float pulse = 0.75f + 0.25f * std::sin(age * 40.f);
    // The beam runs 15% past its target: with the launcher 10 units away it is 5.75 long at age
    // 0.05 and 11.5 from age 0.1 on.
    const Vec3 to = from + way * (reach * 1.15f);
    const int layer = UiLayers::kFieldEffects - 1;
    out.Line(from, to, Color(255, 40, 60).WithAlphaF(0.35f * fade), 0.34f * pulse * fade, layer);
    out.Line(from, to, Color(255, 90, 90).WithAlphaF(0.8f * fade), 0.16f * pulse * fade, layer);
    out.Line(from, to, Color(255, 240, 230).WithAlphaF(fade), 0.06f * fade, layer);
    out.Circle(from, 0.22f * pulse, Color(255, 120, 110).WithAlphaF(0.7f * fade), layer);
}
