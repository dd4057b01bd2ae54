/*
 * Draws dots between each pair of neighbouring level buttons, using their current positions. The
 * unlocked level is read once in Start, and Draw picks the colour from it.
 */
#include "scenes/shell/MapTrail.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/UiLayers.h"

void MapTrail::Start() {
    unlockedLevel = Progress::GetUnlockLevel();
}

void MapTrail::Draw(DrawList& out) const {
    if (!levelButtons) return;
    const auto& buttons = levelButtons->Children();
    constexpr float kDotStep = 0.2f;
    for (size_t i = 0; i + 1 < buttons.size(); ++i) {
        Vec3 a = buttons[i]->Position(), b = buttons[i + 1]->Position();
        Vec3 d = b - a;
        float len = d.Length();
        // A slight sideways bow makes the road look drawn, not ruled.
        Vec3 side = Vec3(-d.y, d.x, 0).Normalized() * 0.18f * (i % 2 == 0 ? 1.f : -1.f);
        // Stretch i leads to level i + 2. With level 3 unlocked, stretches 0 and 1 are gold and
        // stretch 2 is dim.
        bool open = static_cast<int>(i) + 2 <= unlockedLevel;
        Color dot = open ? Color(255, 200, 80, 230) : Color(150, 170, 200, 90);
        // Leaves 0.55 clear at each button's centre.
        for (float s = 0.55f; s < len - 0.55f; s += kDotStep) {
            float t = s / len;
            // 4t(1 - t) is 0 at both ends and 1 halfway, so the bow peaks at 0.18.
            Vec3 p = a + d * t + side * (4 * t * (1 - t));
            out.Circle(p, open ? 0.045f : 0.035f, dot, UiLayers::kField);
        }
    }
}
