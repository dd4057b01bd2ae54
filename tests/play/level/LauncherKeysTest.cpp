#include <gtest/gtest.h>

#include <cmath>

#include "chain/balls/Ball.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"
#include "shell/dialogs/DialogController.h"

namespace {

// Level 2 of the fixtures: a turning launcher at (0, -2.3) under one slow path.
struct KeysFixture : LevelFixture {
    KeysFixture() : LevelFixture(2) { RunFor(Launcher::FIRST_SPAWN_DELAY + 0.05f); }
    // Holds an action for `steps` steps, as a key or a pad button would.
    void Hold(Action a, int steps) {
        engine().input().ActionDown(a);
        for (int i = 0; i < steps; ++i) {
            engine().Step();
        }
        engine().input().ActionUp(a);
        engine().Step();
    }
    void Tap(Action a) { Hold(a, 1); }
    float Rotation() { return shooter().Carrier().Rotation(); }
    Vec3 LauncherPosition() { return shooter().Carrier().Position(); }
    bool PauseShowing() {
        return DialogController::In(engine().scene())->IsDialogShowing(DialogSlot::Pause);
    }
};

// The keys fire along the aim the pointer set: one action, whoever asked.
TEST(LauncherKeys, FireKeyAndPadShootWhereThePointerAimed) {
    for (auto action : {ActionForKey("space"), ActionForPadButton("a")}) {
        ASSERT_TRUE(action);
        KeysFixture f;
        Vec3 aim = f.LauncherPosition() + Vec3(-2, 1.5f);
        Vec3 s = f.engine().camera().WorldToScreen(aim);
        f.engine().input().PointerMoved(s.x, s.y);
        f.engine().Step();
        Vec3 aimed = f.shooter().currentDirection;
        Ball* ball = f.shooter().CurrentBall();
        f.Tap(*action);
        EXPECT_EQ(f.level().stats.shots, 1);
        EXPECT_EQ(ball->status, Ball::Status::Flying);
        EXPECT_NEAR(ball->flightDirection.x, aimed.x, 1e-5f);
        EXPECT_NEAR(ball->flightDirection.y, aimed.y, 1e-5f);
    }
}

TEST(LauncherKeys, SwapKeysAndPadButtonsSwapAndNeverFire) {
    for (auto action : {ActionForKey("tab"), ActionForKey("s"), ActionForPadButton("x"),
                        ActionForPadButton("b")}) {
        ASSERT_TRUE(action);
        KeysFixture f;
        Ball* current = f.shooter().CurrentBall();
        Ball* next = f.shooter().NextBall();
        f.Tap(*action);
        f.RunFor(0.3f);
        EXPECT_EQ(f.shooter().CurrentBall(), next);
        EXPECT_EQ(f.shooter().NextBall(), current);
        EXPECT_EQ(f.level().stats.shots, 0);
        EXPECT_FALSE(f.PauseShowing()) << "B swaps while the field has the controls";
    }
}

// A tap turns the launcher by a fine step, as a small mouse move would; a long hold speeds up.
TEST(LauncherKeys, HeldAimKeysTurnFinelyFirstThenFaster) {
    KeysFixture f;
    float start = f.Rotation();
    f.Tap(Action::Right);
    float tap = f.Rotation() - start;
    EXPECT_NEAR(tap, -Launcher::AimStep(AimMode::Rotate, 1), 1e-3f) << "right turns clockwise";
    EXPECT_LT(std::abs(tap), 1.f);
    float before = f.Rotation();
    f.Hold(Action::Left, 10);
    float shortHold = f.Rotation() - before;
    before = f.Rotation();
    f.Hold(Action::Left, 60);
    float longHold = f.Rotation() - before;
    EXPECT_GT(shortHold, 0) << "left turns anticlockwise";
    EXPECT_GT(longHold / 60.f, 2.f * shortHold / 10.f) << "holding speeds the turn up";
    EXPECT_LT(Launcher::AimStep(AimMode::Rotate, 1000), 3.f) << "never faster than a ceiling";
}

TEST(LauncherKeys, ASlidingLauncherMovesAlongItsTrackAndStopsAtItsEnd) {
    KeysFixture f;
    f.shooter().type = AimMode::Up;
    float x = f.LauncherPosition().x;
    f.Tap(Action::Right);
    EXPECT_NEAR(f.LauncherPosition().x - x, Launcher::AimStep(AimMode::Up, 1), 1e-4f);
    f.Hold(Action::Left, 600);
    EXPECT_FLOAT_EQ(f.LauncherPosition().x, -Launcher::TRACK_HALF_WIDTH);
    // The shot leaves straight up from where the keys left the launcher.
    Ball* ball = f.shooter().CurrentBall();
    f.Tap(Action::Fire);
    EXPECT_EQ(ball->status, Ball::Status::Flying);
    EXPECT_FLOAT_EQ(f.LauncherPosition().x, -Launcher::TRACK_HALF_WIDTH);
    EXPECT_NEAR(ball->flightDirection.y, 1, 1e-5f);
}

// Pause opens the pause dialog; over it the aim keys leave the launcher alone (they move the
// dialog's focus) and a pad's B backs out as the back key does.
TEST(LauncherKeys, PauseKeysOpenThePauseAndBBacksOutOfIt) {
    for (auto action : {ActionForKey("p"), ActionForPadButton("start")}) {
        ASSERT_TRUE(action);
        KeysFixture f;
        f.Tap(*action);
        f.RunFor(0.5f);
        ASSERT_TRUE(f.PauseShowing());
        float rotation = f.Rotation();
        f.Hold(Action::Left, 20);
        EXPECT_FLOAT_EQ(f.Rotation(), rotation);
        f.Tap(Action::Cancel);
        f.RunFor(0.5f);
        EXPECT_FALSE(f.PauseShowing());
    }
}

}  // namespace
