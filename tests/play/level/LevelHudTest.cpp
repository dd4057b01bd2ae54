/*
 * Checks the level's HUD against the running scene: where its widgets lie, which pointer presses
 * they take, and what the fallen-ball count and the hole warning draw. Layout is tested by
 * geometry on live objects, while drawing is tested by counting circles of an exact colour in the
 * last draw list. That list changes with a draw and not with a step, so Draw comes before each
 * count.
 */
#include <gtest/gtest.h>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/HudLayout.h"
#include "chain/level/PlayField.h"
#include "chain/path/LevelPaths.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/dialogs/FallenBallCount.h"
#include "play/level/HoleWarning.h"
#include "play/level/LevelFixture.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiWidget.h"

namespace {

// Clamping each axis at zero makes a point inside the rectangle, or on its edge, 0 away. With
// centre (0, 0) and half size (1, 1), the point (4, 5) gives dx 3 and dy 4, so the distance is 5.
float DistanceToRect(Vec3 p, Vec3 centre, Vec3 half) {
    float dx = std::max(std::fabs(p.x - centre.x) - half.x, 0.f);
    float dy = std::max(std::fabs(p.y - centre.y) - half.y, 0.f);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Fixture level 1 runs its track along the top edge and down the left, under the HUD's usual
// top corners: the scene moves its blocks off the track once the level is known.
TEST(LevelHud, NoHudElementCoversTheTrackAndEveryBallIsTheLaunchersToAimAt) {
    LevelFixture f(1);
    f.RunFor(10.0f);
    Scene& scene = f.engine().scene();
    const std::vector<Vec3>& track = f.state().paths->paths[0].Waypoints();
    int widgets = 0;
    for (UiWidget* w : scene.FindComponents<UiWidget>()) {
        if (!w->object().ActiveInHierarchy() || w->layer != UiLayers::kHud) continue;
        ++widgets;
        Vec3 half = w->WorldSize() * 0.5f;
        for (const Vec3& p : track) {
            ASSERT_GE(DistanceToRect(p, w->object().Position(), half),
                      HudLayout::kTrackReach - 0.06f)
                << w->object().name << " covers the track near (" << p.x << ", " << p.y << ")";
        }
    }
    // Without a minimum count, a HUD that was never built would pass the loop above with nothing
    // checked.
    EXPECT_GT(widgets, 10) << "the HUD was built";
    int balls = 0;
    for (const Ref<Ball>& ball : f.level().chains[0]->balls) {
        // Slots in the chain can be empty, and balls outside the play field are left out because
        // the player does not aim at them.
        if (!ball || !PlayField::Contains(ball->Position())) continue;
        ++balls;
        EXPECT_EQ(PointerRouter::TopmostAt(scene, ball->Position()), nullptr)
            << "a press on the ball at (" << ball->Position().x << ", " << ball->Position().y
            << ") would work a HUD button";
    }
    EXPECT_GT(balls, 5);
}

namespace {
// Alpha is not compared, so a circle that is fading still counts.
int CirclesOf(const DrawList& list, Color color) {
    int n = 0;
    for (const DrawCommand& c : list.Commands()) {
        n += c.kind == DrawCommand::Kind::Circle && c.color.r == color.r && c.color.g == color.g &&
             c.color.b == color.b;
    }
    return n;
}
}  // namespace

// The offer comes at the fifth fallen ball and the loss at the eighth: the count shows both.
TEST(LevelHud, TheFallenBallCountFillsOnePipPerFallenBallOfEight) {
    LevelFixture f(2);
    const Color filled(232, 70, 60), empty(30, 28, 48);
    // The count is only ever topped up, so these values must rise: the steps add 0, 3, 2 and 3
    // balls. No frame is stepped between them, so the grace period cannot run out and end the
    // level.
    for (int fallen : {0, 3, 5, 8}) {
        while (f.level().fallenBalls < fallen)
            f.level().CountFallenBall();
        f.engine().Draw();
        EXPECT_EQ(CirclesOf(f.engine().LastDrawList(), filled), fallen);
        EXPECT_EQ(CirclesOf(f.engine().LastDrawList(), empty), LevelPlay::LOSING_BALLS - fallen);
    }
}

TEST(LevelHud, TheHolePulsesAndTheWarningSoundsOncePerApproach) {
    LevelFixture f(2);
    auto* warning = f.engine().scene().FindComponent<HoleWarning>();
    ASSERT_NE(warning, nullptr);
    Chain& path = *f.level().chains[0];
    auto near = [&] { return path.FrontDistanceToHole() < HoleApproach::kNear; };
    ASSERT_TRUE(f.RunUntil(near, 120));
    // One more frame gives the warning a chance to see the distance that ended the wait, whichever
    // of the two updated first.
    f.engine().Step();
    EXPECT_EQ(warning->warnings, 1);
    f.RunFor(1.0f);
    EXPECT_EQ(warning->warnings, 1) << "once per approach, however long the ball stays near";
    f.engine().Draw();
    EXPECT_GT(CirclesOf(f.engine().LastDrawList(), Color(255, 60, 50)), 0) << "the hole pulses";

    // Pushed back past the clear distance and rolling in again: a new approach.
    Chain::BackwardAds(f.engine().scene());
    ASSERT_TRUE(f.RunUntil([&] { return path.FrontDistanceToHole() > HoleApproach::kClear; }, 6));
    f.engine().Step();
    f.engine().Draw();
    EXPECT_EQ(CirclesOf(f.engine().LastDrawList(), Color(255, 60, 50)), 0);
    ASSERT_TRUE(f.RunUntil(near, 60));
    f.engine().Step();
    EXPECT_EQ(warning->warnings, 2);
}
