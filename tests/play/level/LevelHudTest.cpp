#include <gtest/gtest.h>

#include "chain/HudLayout.h"
#include "chain/Paths.h"
#include "chain/PlayField.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelFixture.h"
#include "shell/PointerRouter.h"
#include "shell/UiLayers.h"
#include "shell/UiWidget.h"

namespace {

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
    const std::vector<Vec3>& track = Paths::instance->waypoints[0];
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
    EXPECT_GT(widgets, 10) << "the HUD was built";
    int balls = 0;
    for (const Ref<Sphere>& ball : f.level().sphereControllers[0]->spheres) {
        if (!ball || !PlayField::Contains(ball->Position())) continue;
        ++balls;
        EXPECT_EQ(PointerRouter::TopmostAt(scene, ball->Position()), nullptr)
            << "a press on the ball at (" << ball->Position().x << ", " << ball->Position().y
            << ") would work a HUD button";
    }
    EXPECT_GT(balls, 5);
}
