/*
 * Holds the ultimate charge and draws it as a ring with an arc that fills up. Points raise the
 * charge without a cap, so Fill clamps the ratio for drawing while IsFull compares the raw values.
 * A press on a full meter spends the charge and asks the launcher for the special ball.
 */
#include "boss/gadget/UltimateMeter.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "play/launcher/Launcher.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr int kArcSegments = 40;
constexpr float kPi = 3.14159265f;
}  // namespace

void UltimateMeter::Start() {
    charge = 0;
    capacity = kCapacity;
}

float UltimateMeter::Fill() const {
    // The capacity test keeps the division away from zero.
    return capacity > 0 ? std::clamp(charge / capacity, 0.0f, 1.0f) : 0.0f;
}

void UltimateMeter::OnPressed() {
    if (!IsFull()) return;
    // Resets to zero rather than subtracting the capacity, so points beyond it are not carried
    // over.
    charge = 0;
    if (Launcher* launcher = Launcher::In(scene())) launcher->RequestSpecial(BallKind::Ultimate);
}

void UltimateMeter::Update() {
    // Restarting from 0 makes each halo begin at the same point of its pulse.
    glow_ = IsFull() ? glow_ + GameTime::kDeltaTime : 0;
}

void UltimateMeter::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    const float s = object().localScale.x;
    const float r = kSize * 0.5f * s;
    const int layer = UiLayers::kHud + 2;
    if (IsFull()) {
        // A breathing halo says the button is ready.
        const float pulse = 0.5f + 0.5f * std::sin(glow_ * 5.0f);
        out.Sprite(TextureId::Named("gadget_ultimate_glow"), at,
                   Vec3(3.2f, 3.2f) * r * (1 + 0.08f * pulse), 0,
                   Color(255, 255, 255, static_cast<uint8_t>(170 + 85 * pulse)), layer - 1);
    }
    out.Sprite(TextureId::Named("gadget_ultimate_ring"), at, Vec3(2, 2) * r, 0, {}, layer);
    // The charge as an arc round the ring, clockwise from the top.
    const float fill = Fill();
    // Rounds to whole segments: at a capacity of 1000, 12 points light none, 13 light the first
    // and 500 light 20.
    const int lit = static_cast<int>(std::lround(fill * kArcSegments));
    const Color arc = IsFull() ? Color(255, 214, 90) : Color(120, 220, 255);
    for (int k = 0; k < lit; ++k) {
        // Angles fall from a quarter turn, which runs the arc clockwise in steps of 9 degrees.
        const float a0 = kPi / 2 - 2 * kPi * static_cast<float>(k) / kArcSegments;
        const float a1 = kPi / 2 - 2 * kPi * static_cast<float>(k + 1) / kArcSegments;
        const float rr = r * 0.86f;
        out.Line(at + Vec3(std::cos(a0), std::sin(a0)) * rr,
                 at + Vec3(std::cos(a1), std::sin(a1)) * rr, arc, r * 0.16f, layer + 1);
    }
    out.Sprite(TextureId::Named(IsFull() ? "gadget_ultimate_star_lit" : "gadget_ultimate_star"), at,
               Vec3(1.1f, 1.1f) * r, 0, {}, layer + 2);
}
