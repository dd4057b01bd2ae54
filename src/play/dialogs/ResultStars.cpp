/*
 * Draws three star slots and the earned stars growing inside them. No progress is stored here:
 * Draw asks PopScale for each star, and that works from the animator's current state and the time
 * spent in it. AddStates must have set up the state names that EarnedStars looks for.
 */
#include "play/dialogs/ResultStars.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/DrawList.h"
#include "platform/Ease.h"
#include "platform/Object.h"
#include "play/dialogs/ResultDialog.h"

namespace {
// The middle star sits higher and larger, as a podium.
constexpr float kMiddleRaise = 0.18f;
constexpr float kMiddleGrow = 1.22f;
constexpr Color kEmptyTint{255, 255, 255, 210};
}  // namespace

void ResultStars::AddStates(Animator& a) {
    a.AddState("Empty");
    for (int i = 0; i < 3; ++i) {
        a.AddState(kStates[i]);
        // State and trigger share the index, so "two" leads from "Empty" to "Two", which
        // EarnedStars reads as 2.
        a.AddTransition(
            {.from = "Empty", .to = kStates[i], .trigger = ResultDialog::kStarTriggers[i]});
    }
}

int ResultStars::EarnedStars() const {
    Animator* a = anim.Get();
    if (!a) return 0;
    for (int i = 0; i < 3; ++i) {
        if (a->IsInState(kStates[i])) return i + 1;
    }
    return 0;
}

float ResultStars::PopScale(int index) const {
    // Without an animator EarnedStars gives 0, so this return also guards the use of anim below.
    if (index >= EarnedStars()) return 0;
    // Each star starts one gap after the last: index 2 begins at 0.7 seconds and is full at 1.0.
    // Before its turn t is not positive, and afterwards it is held at 1.
    float t = (anim->StateTime() - static_cast<float>(index) * kStarGap) / kPopSeconds;
    if (t <= 0) return 0;
    return ApplyEase(Ease::OutBack, std::min(t, 1.f));
}

void ResultStars::Draw(DrawList& out) const {
    Vec3 centre = object().Position();
    float scale = object().WorldScale().x;
    for (int i = 0; i < 3; ++i) {
        bool middle = i == 1;
        float side = starSize * scale * (middle ? kMiddleGrow : 1.f);
        Vec3 at = centre + Vec3((static_cast<float>(i) - 1.f) * spacing * scale,
                                middle ? kMiddleRaise * scale : 0.f, 0);
        // Outer stars lean outwards a little.
        float tilt = (1.f - static_cast<float>(i)) * 12.f;
        out.Sprite(empty, at, Vec3(side, side, 0), tilt, kEmptyTint, layer);
        float pop = PopScale(i);
        if (pop > 0) out.Sprite(filled, at, Vec3(side * pop, side * pop, 0), tilt, {}, layer);
    }
}
