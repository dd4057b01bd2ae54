#include <gtest/gtest.h>

#include <string>

#include "boss/gadget/IceBomb.h"
#include "boss/launcher/LauncherBody.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelFixture.h"
#include "tools/runners/LevelRunner.h"

namespace {

// A frozen launcher is waited out, not pressed at, and the bot shoots again once it thaws.
TEST(Bot, WaitsWhileTheLauncherIsFrozenAndPlaysOnAfterwards) {
    LevelFixture f(10, std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/boss");
    LevelRunner::AddBot(f.engine().scene());
    f.RunFor(LauncherBody::kStartBlock + 0.1f);
    ASSERT_TRUE(f.RunUntil([&] { return f.shooter().CurrentBall() && f.play().IsCalm(); }, 3));
    LauncherBody& body = *f.engine().scene().FindComponent<LauncherBody>();
    body.Struck("BallLaser");
    bool pressed = false;
    for (int i = 0; i < 4 * GameTime::kStepsPerSecond - 1; ++i) {
        f.engine().Step();
        pressed = pressed || f.engine().input().PointerHeld();
    }
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(f.RunUntil([&] { return f.shooter().flyingBall.Get() != nullptr; }, 3));
}

// On the ice-bomb level the bomb burns low on the right, where no chain shot goes: the bot
// shoots it before its fuse is spent.
TEST(Bot, ShootsABurningIceBombBeforeItsFuseEnds) {
    LevelFixture f(60, std::string(CHAINSHOT_CONTENT_DIR) + "/levels");
    LevelRunner::AddBot(f.engine().scene());
    IceBomb& bomb = *f.engine().scene().FindComponent<IceBomb>();
    ASSERT_TRUE(f.RunUntil(
        [&] {
            return bomb.GetState() != IceBomb::State::Waiting &&
                   bomb.GetState() != IceBomb::State::Burning;
        },
        20));
    EXPECT_EQ(bomb.GetState(), IceBomb::State::Defused);
}

}  // namespace
