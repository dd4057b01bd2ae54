/*
 * Turns the pointer's press, hold and release into hover, press and click state in each Update,
 * then draws from that state. Start must run before Update, since the scale is rebuilt from the
 * one it stored. Draw only reads what Update left behind.
 */
#include "shell/ui/UiButton.h"

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/UiPalette.h"

namespace {
constexpr float kPressedScale = 0.94f;
constexpr float kHoverScale = 1.04f;
}  // namespace

void UiButton::Start() {
    // Later scales are multiples of this one, so the press and hover factors never compound from
    // step to step.
    restScale_ = object().localScale;
}

void UiButton::Update() {
    Input& input = engine().input();
    Vec3 p = engine().camera().ScreenToWorld(input.PointerX(), input.PointerY());
    // Only buttons under the pointer pay for the topmost search.
    bool over = HitTest(p) && PointerRouter::IsTopmost(scene(), *this, p);
    if (input.PointerPressedThisStep() && over && interactable) {
        pressed_ = true;
        // If the epoch has changed by the release, something else took the press and no click
        // follows.
        pressEpoch_ = PointerRouter::PressEpoch(engine());
    }
    bool click = false;
    if (input.PointerReleasedThisStep()) {
        click =
            pressed_ && over && interactable && pressEpoch_ == PointerRouter::PressEpoch(engine());
        // Cleared on any release, so letting go elsewhere drops the press without a click.
        pressed_ = false;
    } else if (!input.PointerHeld() || !interactable) {
        pressed_ = false;
    }
    hovered_ = over && interactable && !input.PointerHeld();
    float factor = pressed_ && over ? kPressedScale : (hovered_ ? kHoverScale : 1.f);
    object().localScale = restScale_ * factor;
    // Runs last, so handlers see the state and scale of this step already written.
    if (click) Click();
}

Color UiButton::StateColor() const {
    using namespace UiPalette;
    if (!interactable) return Mix(color, kLocked, 0.75f);
    if (pressed_) return Darker(color, 0.18f);
    if (hovered_) return Lighter(color, 0.14f);
    return color;
}

void UiButton::Draw(DrawList& out) const {
    Vec3 pos = object().Position();
    Vec3 s = WorldSize();
    Color body = StateColor();
    if (texture) {
        out.Sprite(texture, pos, s, object().Rotation(), body, layer);
        return;
    }
    // Keeps corners in proportion to the height: size.y 1 shown at 0.5 turns radius 0.2 into 0.1.
    float r = cornerRadius * (s.y / (size.y > 0 ? size.y : 1));
    float drop = s.y * 0.07f;
    out.Rect(pos + Vec3(0, -drop, 0), s, UiPalette::kShadow, layer, r);
    out.Rect(pos, s, UiPalette::Darker(body, 0.25f), layer, r);
    // A lighter face above a darker rim reads as a raised, pressable surface.
    Vec3 face{s.x - s.y * 0.08f, s.y * 0.86f, 0};
    out.Rect(pos + Vec3(0, s.y * 0.035f, 0), face, body, layer, r * 0.9f);
    Vec3 gloss{face.x - s.y * 0.12f, face.y * 0.36f, 0};
    out.Rect(pos + Vec3(0, face.y * 0.24f, 0), gloss, Color(255, 255, 255, 34), layer, r * 0.6f);
}
