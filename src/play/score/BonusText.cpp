#include "play/score/BonusText.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

namespace {
// Width of one character as a share of the text height, a little generous so stacked labels
// never touch.
constexpr float kCharWidth = 0.7f;
// Gap between two stacked labels, as a share of the text height.
constexpr float kStackGap = 0.15f;
}  // namespace

float BonusText::Width() const {
    const std::string& s = shown_.empty() ? text : shown_;
    return static_cast<float>(s.size()) * height * kCharWidth;
}

void BonusText::StackAboveOthers() {
    Object& self = object();
    // Each move can bring the label onto another, so look again until none is in the way.
    for (bool moved = true; moved;) {
        moved = false;
        scene().ForEachComponent<BonusText>([&](BonusText& other) {
            // Labels not started yet stack on this one when they start.
            if (&other == this || other.shown_.empty()) return;
            const Vec3 at = self.Position();
            const Vec3 there = other.object().Position();
            const float apartY = (height + other.height) / 2 + height * kStackGap;
            if (std::fabs(at.x - there.x) >= (Width() + other.Width()) / 2) return;
            // Starting above the other, this label stays above: a rise covers more in its first
            // moments than in any later ones of the same length.
            if (at.y >= there.y + apartY) return;
            // Below it, this label is clear only if its whole rise ends short of the other's.
            if (at.y + riseDistance + apartY <= there.y) return;
            self.SetPosition(Vec3(at.x, there.y + apartY, at.z));
            moved = true;
        });
    }
}

void BonusText::Start() {
    StackAboveOthers();
    shown_ = text;
    Object& self = object();
    engine()
        .tweens()
        .Move(self, self.Position() + Vec3(0, riseDistance), riseTime)
        .OnComplete([this] { OnAnimationComplete(); });
}

void BonusText::OnAnimationComplete() {
    scene().Destroy(object());
}

void BonusText::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    out.Text(shown_, at + Vec3(0.02f, -0.02f), height, Color(40, 20, 0).WithAlphaF(alpha_ * 0.8f),
             TextAlign::Center, UiLayers::kFieldEffects);
    out.Text(shown_, at, height, color.WithAlphaF(alpha_), TextAlign::Center,
             UiLayers::kFieldEffects);
}
