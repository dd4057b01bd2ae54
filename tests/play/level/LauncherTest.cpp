/*
 * Drives the launcher of a small fixture level through pointer input or direct calls and checks
 * aiming, firing, swapping, refilling and the loading of special balls. A shot takes the ball from
 * place 0, opens a flight and starts a refill in which the next ball moves up; special balls
 * requested meanwhile wait until that is over. Much of the file guards the link between a shot and
 * its flight, because the field becomes calm only when the flight ends. Time moves only when a
 * test steps the engine, so states between two steps can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/PlayField.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"

namespace {

// Level 2 of the fixtures: one slow path along the top, two colours, launcher at (0, -2.3).
struct LauncherFixture : LevelFixture {
    // Runs just past the first spawn, so both places hold a ball and tests can use CurrentBall and
    // NextBall without a null check.
    LauncherFixture() : LevelFixture(2) { RunFor(Launcher::FIRST_SPAWN_DELAY + 0.05f); }
    // Leaves the pointer held, so a test that must not keep firing has to call Release.
    void Press(Vec3 world) {
        Vec3 s = engine().camera().WorldToScreen(world);
        engine().input().PointerDown(s.x, s.y);
        engine().Step();
    }
    void Release(Vec3 world) {
        Vec3 s = engine().camera().WorldToScreen(world);
        engine().input().PointerUp(s.x, s.y);
        engine().Step();
    }
    void Move(Vec3 world) {
        Vec3 s = engine().camera().WorldToScreen(world);
        engine().input().PointerMoved(s.x, s.y);
        engine().Step();
    }
    void Tap(Vec3 world) {
        Press(world);
        Release(world);
    }
    Vec3 LauncherPosition() { return shooter().Carrier().Position(); }
    bool Flying() {
        return std::count(play().states.begin(), play().states.end(), PlayState::State::Flying) > 0;
    }
};

TEST(Launcher, BothPlacesFillAfterTheFirstSecondsWithWaitingBalls) {
    // Uses the plain LevelFixture because LauncherFixture would already have run past the spawn
    // that is being timed.
    LevelFixture f(2);
    f.RunFor(1.0f);
    EXPECT_EQ(f.shooter().CurrentBall(), nullptr);
    f.RunFor(0.25f);
    for (Ball* ball : {f.shooter().CurrentBall(), f.shooter().NextBall()}) {
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->status, Ball::Status::Preparing);
        // As children of the carrier, waiting balls turn and slide with the launcher.
        EXPECT_EQ(ball->object().Parent(), &f.shooter().Carrier());
    }
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(Launcher, HoldingThePointerFiresAgainOnlyOnceTheShotEndedAndThePlaceIsRefilled) {
    LauncherFixture f;
    Ball* first = f.shooter().CurrentBall();
    Ball* second = f.shooter().NextBall();
    Vec3 aim = f.LauncherPosition() + Vec3(-3, 0.5f);
    f.Press(aim);
    ASSERT_EQ(first->status, Ball::Status::Flying);
    // The fired ball is detached, so later turns of the launcher cannot carry it along.
    EXPECT_EQ(first->object().Parent(), nullptr);
    EXPECT_EQ(f.level().stats.shots, 1);
    // Still held: nothing else leaves while the first ball flies.
    f.RunFor(0.15f);
    EXPECT_EQ(f.level().stats.shots, 1);
    // The missed shot leaves the field, the flight ends and the refilled place fires.
    EXPECT_TRUE(f.RunUntil([&] { return f.level().stats.shots == 2; }, 3));
    // The ball that waited in the second place moved up and left without a new press.
    EXPECT_EQ(second->status, Ball::Status::Flying);
    // Lifting the pointer stops the repeated fire, so the field can come to rest with both places
    // filled.
    f.Release(aim);
    EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 3));
    EXPECT_NE(f.shooter().CurrentBall(), nullptr);
    EXPECT_NE(f.shooter().NextBall(), nullptr);
}

TEST(Launcher, EachAimingModeSetsTheFlightAndTheLauncherMove) {
    struct Case {
        AimMode type;
        float flightSpeedFactor;
        Vec3 flight;
        bool slidesX, slidesY;
    };
    // In the sliding modes the flight vector is the fixed direction times flightSpeedFactor, so
    // Down at 0.3 gives (0, -0.3). The launcher takes over one coordinate of the touch: from (0,
    // -2.3) with the touch at (1.5, -1.3), Up moves it to (1.5, -2.3) and Left to (0, -1.3).
    const Case cases[] = {
        {AimMode::Up, 1.0f, {0, 1}, true, false},
        {AimMode::Down, 0.3f, {0, -0.3f}, true, false},
        {AimMode::Left, 1.0f, {-1, 0}, false, true},
        {AimMode::Right, 0.3f, {0.3f, 0}, false, true},
    };
    for (const Case& c : cases) {
        LauncherFixture f;
        f.shooter().type = c.type;
        f.shooter().flightSpeedFactor = c.flightSpeedFactor;
        Vec3 before = f.LauncherPosition();
        Vec3 touch = before + Vec3(1.5f, 1.0f);
        Ball* ball = f.shooter().CurrentBall();
        f.shooter().Shoot(touch);
        EXPECT_NEAR(ball->flightDirection.x, c.flight.x, 1e-5f);
        EXPECT_NEAR(ball->flightDirection.y, c.flight.y, 1e-5f);
        Vec3 after = f.LauncherPosition();
        EXPECT_FLOAT_EQ(after.x, c.slidesX ? touch.x : before.x);
        EXPECT_FLOAT_EQ(after.y, c.slidesY ? touch.y : before.y);
    }
}

// The player sees where a ball will go before firing it.
TEST(Launcher, MovingThePointerAimsInTheLevelsModeWithoutFiring) {
    struct Case {
        AimMode type;
        float rotation;
        bool slidesX, slidesY;
    };
    // Rotation is in degrees from straight up, with anticlockwise positive. In Rotate mode the
    // pointer is 1.5 to the right and 2 up, which is atan(1.5 / 2) = 36.87 degrees clockwise,
    // hence the minus sign.
    const Case cases[] = {
        {AimMode::Rotate, -36.87f, false, false}, {AimMode::Up, 0, true, false},
        {AimMode::Down, 180, true, false},        {AimMode::Left, 90, false, true},
        {AimMode::Right, -90, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        LauncherFixture f;
        f.shooter().type = c.type;
        Vec3 before = f.LauncherPosition();
        Vec3 pointer = before + Vec3(1.5f, 2.0f);
        f.Move(pointer);
        EXPECT_EQ(f.level().stats.shots, 0);
        EXPECT_TRUE(f.play().IsCalm());
        // The remainder brings the difference into -180 to 180, so equal directions match even
        // when their angles differ by a full turn, such as 180 and -180.
        float turn = std::remainder(f.shooter().Carrier().Rotation() - c.rotation, 360.f);
        EXPECT_NEAR(turn, 0, 0.01f);
        Vec3 after = f.LauncherPosition();
        EXPECT_FLOAT_EQ(after.x, c.slidesX ? pointer.x : before.x);
        EXPECT_FLOAT_EQ(after.y, c.slidesY ? pointer.y : before.y);
    }
}

// The colour symbols are read upright, whatever a ball's roll or the launcher's turn.
TEST(Launcher, BallsAreDrawnUprightOnTheTurnedLauncherAndRollingOnTheChain) {
    LauncherFixture f;
    f.Move(f.LauncherPosition() + Vec3(3, 1));
    // Without a clear turn the upright check below would prove nothing. The pointer at (3, 1) from
    // the launcher asks for about 72 degrees.
    ASSERT_GT(std::fabs(f.shooter().Carrier().Rotation()), 30.f);
    f.RunFor(3.0f);
    f.engine().Draw();
    int balls = 0;
    for (const DrawCommand& c : f.engine().LastDrawList().Commands()) {
        // rfind with position 0 matches only at the start of the name, so this keeps sprites whose
        // texture name begins with "ball_".
        if (c.kind != DrawCommand::Kind::Sprite || c.texture.Name().rfind("ball_", 0) != 0)
            continue;
        ++balls;
        EXPECT_EQ(c.rotation, 0.f)
            << c.texture.Name() << " at (" << c.position.x << ", " << c.position.y << ")";
    }
    // More than the launcher's two balls must have been drawn, or the rolling ones were not
    // covered.
    EXPECT_GT(balls, 4) << "the launcher's two and the chain's rolling balls";
}

TEST(Launcher, APointerThatRestsOrHoversOverTheHudLeavesTheAimAlone) {
    LauncherFixture f;
    // This aims to the right, and the shot below goes to the left, so a launcher pulled back to
    // the resting pointer would show a clearly different rotation.
    f.Move(f.LauncherPosition() + Vec3(3, 4));
    const float aimed = f.shooter().Carrier().Rotation();
    // A shot aimed elsewhere by a press (the bot's, or a tap) is not pulled back by a
    // pointer that has not moved since.
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    const float fired = f.shooter().Carrier().Rotation();
    ASSERT_NE(fired, aimed);
    f.RunFor(0.2f);
    EXPECT_FLOAT_EQ(f.shooter().Carrier().Rotation(), fired);
    // Over the pause button the pointer is the HUD's.
    Object* pause = f.engine().scene().Find("ButtonPause");
    ASSERT_NE(pause, nullptr);
    // The pointer really moves here, so it is its place over the button, not a lack of movement,
    // that must keep the aim.
    f.Move(pause->Position());
    EXPECT_FLOAT_EQ(f.shooter().Carrier().Rotation(), fired);
}

TEST(Launcher, RotateAimsAtTheTouchAtFullSpeedWhateverTheSlowdown) {
    LauncherFixture f;
    // Unlike the sliding modes, Rotate ignores this factor: the offset (3, 4) has length 5 and
    // gives (0.6, 0.8), a vector of full length 1.
    f.shooter().flightSpeedFactor = 0.3f;
    Ball* ball = f.shooter().CurrentBall();
    Vec3 from = f.LauncherPosition();
    f.shooter().Shoot(from + Vec3(3, 4));
    EXPECT_NEAR(ball->flightDirection.x, 0.6f, 1e-5f);
    EXPECT_NEAR(ball->flightDirection.y, 0.8f, 1e-5f);
    EXPECT_NEAR(f.shooter().Carrier().Rotation(), -36.87f, 0.01f);
}

TEST(Launcher, PressingTheLauncherSwapsAndNeverFires) {
    LauncherFixture f;
    Ball* current = f.shooter().CurrentBall();
    Ball* next = f.shooter().NextBall();
    f.Press(f.LauncherPosition());
    // The pointer stays down for half a second, so this also covers the hold: it must neither fire
    // the swapped ball nor swap back.
    f.RunFor(0.5f);
    EXPECT_EQ(f.level().stats.shots, 0);
    EXPECT_EQ(f.shooter().CurrentBall(), next);
    EXPECT_EQ(f.shooter().NextBall(), current);
    EXPECT_FALSE(f.shooter().isExchanging);
    // Lifting the finger allows shots again.
    f.Release(f.LauncherPosition());
    f.Tap(f.LauncherPosition() + Vec3(-3, 1));
    EXPECT_EQ(f.level().stats.shots, 1);
}

TEST(Launcher, ABallFiredWhileStillSwappingIntoPlaceFliesOnItsOwn) {
    LauncherFixture f;
    Ball* next = f.shooter().NextBall();
    // The two balls change roles at once and only their movement takes time, so the shot below
    // fires the former next ball while it is still on its way.
    f.shooter().ExchangeBalls();
    f.engine().Step();
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    ASSERT_EQ(next->status, Ball::Status::Flying);
    Vec3 at = next->Position();
    f.RunFor(0.4f);
    // Flying left and up at 12 units a second, never back towards the launcher.
    EXPECT_LT(next->Position().x, at.x - 4.f);
}

TEST(Launcher, ABombAskedForDuringTheRefillLandsInPlaceZeroAfterIt) {
    LauncherFixture f;
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    // The refill begins inside Shoot, before any step has run.
    ASSERT_TRUE(f.shooter().isReplacing);
    f.shooter().RequestSpecial(BallKind::Bomb);
    f.engine().Step();
    ASSERT_TRUE(f.shooter().isReplacing);
    // During the refill the ball moving up still counts as the next ball. It is held by Ref
    // because it is about to be destroyed, and the Ref then tests false.
    Ref<Ball> moving = f.shooter().NextBall();
    EXPECT_TRUE(f.RunUntil([&] { return !f.shooter().isReplacing; }, 1));
    // Taken once the refill is over, this is the new ball in the second place, which the bomb must
    // leave alone.
    Ball* refill = f.shooter().NextBall();
    f.engine().Step();
    ASSERT_NE(f.shooter().CurrentBall(), nullptr);
    EXPECT_EQ(f.shooter().CurrentBall()->type, BallKind::Bomb);
    EXPECT_FALSE(moving) << "the ball that moved into place 0 gave way to the bomb";
    EXPECT_EQ(f.shooter().NextBall(), refill);
    // A request that stayed pending would load another bomb later.
    EXPECT_EQ(f.shooter().pendingPlaceChange, nullptr);
}

TEST(Launcher, MultiColorTurnsBothPlacesAndKeepsOneThatIsAlreadyMultiColor) {
    LauncherFixture f;
    f.shooter().RequestSpecial(BallKind::Joker);
    f.engine().Step();
    Ball* first = f.shooter().CurrentBall();
    Ball* second = f.shooter().NextBall();
    ASSERT_EQ(first->type, BallKind::Joker);
    ASSERT_EQ(second->type, BallKind::Joker);
    f.shooter().RequestSpecial(BallKind::Joker);
    f.engine().Step();
    // The same pointers show that the jokers were kept, not replaced by new ones of the same kind.
    EXPECT_EQ(f.shooter().CurrentBall(), first);
    EXPECT_EQ(f.shooter().NextBall(), second);
}

TEST(Launcher, ASpecialBallAskedForWithoutAFlightNeverEndsTheNextShotsFlight) {
    LauncherFixture f;
    // The combo reward asks with the field calm; a shot comes before the request runs.
    f.shooter().RequestSpecial(BallKind::Fire);
    // No step runs between the request and the shot, so the request is still pending when the
    // flight opens. Having been made without a flight, it must not close this one.
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    Ball* shot = f.shooter().flyingBall.Get();
    f.engine().Step();
    EXPECT_FALSE(f.play().IsCalm()) << "the shot's flight was ended by the request";
    // The request has to sit out the refill that the shot started; the step after it loads the
    // ball.
    EXPECT_TRUE(f.RunUntil([&] { return !f.shooter().isReplacing; }, 1));
    f.engine().Step();
    EXPECT_EQ(f.shooter().CurrentBall()->type, BallKind::Fire);
    EXPECT_EQ(shot->status, Ball::Status::Flying);
    // Exactly one ball per place: no stray ball was left at place 0.
    int waiting = 0;
    for (Object* child : f.shooter().Carrier().Children()) {
        // A ball that gave way may still be listed among the children while marked as destroyed,
        // so it is not counted.
        if (child->GetComponent<Ball>() && !child->IsDestroyed()) ++waiting;
    }
    EXPECT_EQ(waiting, 2);
    EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 3));
}

TEST(Launcher, ASlidingLauncherStaysOnItsTrackAndItsShotEnds) {
    struct Case {
        AimMode type;
        Vec3 touch;
    };
    // Touches beyond every edge of the field, as a wide window or a bot may give.
    const Case cases[] = {
        {AimMode::Up, {9, 0}},   {AimMode::Up, {-9, 0}},    {AimMode::Down, {7, 0}},
        {AimMode::Left, {0, 6}}, {AimMode::Right, {0, -6}},
    };
    // The launcher's centre must stay half its size inside the field, so that its whole body
    // remains visible at the ends of the track.
    const float halfWidth = PlayField::kHalfWidth - Launcher::LAUNCHER_SIZE / 2;
    const float halfHeight = PlayField::kHalfHeight - Launcher::LAUNCHER_SIZE / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << c.touch.x << ", " << c.touch.y);
        LauncherFixture f;
        f.shooter().type = c.type;
        f.shooter().Shoot(c.touch);
        Vec3 at = f.LauncherPosition();
        EXPECT_LE(std::fabs(at.x), halfWidth + 1e-5f);
        EXPECT_LE(std::fabs(at.y), halfHeight + 1e-5f);
        // The shot leaves the field through its edge, and the launcher fires again.
        EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 2));
        // Waits for the next ball to reach place 0, so the second Shoot has something to fire.
        f.RunFor(Launcher::MOVE_TIME + 0.05f);
        f.shooter().Shoot(c.touch);
        EXPECT_EQ(f.level().stats.shots, 2);
    }
}

TEST(Launcher, AShotThatNeverCrossesTheFieldsEdgeStillEnds) {
    LauncherFixture f;
    // Already beyond the edge when it leaves, so it never crosses the edge's bars.
    Ball* ball = f.shooter().CurrentBall();
    f.shooter().Shoot(f.LauncherPosition() + Vec3(0, 1));
    // Moved only after Shoot, when the ball is detached and flying; before that it would still
    // belong to the launcher.
    ball->SetPosition({PlayField::kHalfWidth + 3, -2.3f});
    Ref<Ball> shot = ball;
    // Waits for the ball itself to be destroyed, which turns the Ref false, and not merely for the
    // flight to end.
    EXPECT_TRUE(f.RunUntil([&] { return !shot; }, 5));
    EXPECT_TRUE(f.play().IsCalm());
    // A shot that is lost outside the field must not count as a fallen ball.
    EXPECT_EQ(f.level().fallenBalls, 0);
}

TEST(Launcher, ASpecialBallAskedForDuringAFlightLeavesThatFlightAlone) {
    LauncherFixture f;
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    Ref<Ball> shot = f.shooter().flyingBall;
    // A booster pressed while the shot flies.
    f.shooter().RequestSpecial(BallKind::Joker);
    // The joker replaces the waiting balls after the refill, while the first shot is still in the
    // air.
    ASSERT_TRUE(f.RunUntil([&] { return !f.shooter().isReplacing; }, 1));
    f.RunFor(0.05f);
    ASSERT_EQ(f.shooter().CurrentBall()->type, BallKind::Joker);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->status, Ball::Status::Flying);
    EXPECT_TRUE(f.Flying()) << "the shot's flight goes on";
    // Place 0 holds a ball that could be fired, so it is the open flight alone that must refuse
    // this shot.
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    EXPECT_EQ(f.shooter().flyingBall.Get(), shot.Get()) << "no second ball in the air";
    EXPECT_EQ(f.level().stats.shots, 1);
    EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 3));
}

TEST(Launcher, TheFlightOfAShotUsedUpOnAnItemEndsWithTheChangeEvenWhenAnotherRequestTakesItsPlace) {
    LauncherFixture f;
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    // The shot is used up on a bomb item while the next ball moves into place, and the
    // player presses a booster before the bomb is made.
    f.shooter().flyingBall->Remove();
    // EndsWithChange ties the flight to this request: its ball is gone, so nothing else would end
    // the flight.
    f.shooter().RequestSpecial(BallKind::Bomb, Launcher::Flight::EndsWithChange);
    // The later request takes over the pending place, so the joker is loaded and not the bomb. The
    // duty to end the flight must pass on to it, or the field would never become calm.
    f.shooter().RequestSpecial(BallKind::Joker);
    // Removing the ball does not end the flight by itself.
    ASSERT_TRUE(f.Flying());
    ASSERT_TRUE(f.RunUntil([&] { return !f.shooter().isReplacing; }, 1));
    f.RunFor(0.05f);
    EXPECT_EQ(f.shooter().CurrentBall()->type, BallKind::Joker);
    EXPECT_TRUE(f.play().IsCalm()) << "the used-up shot's flight ended once";
}

TEST(Launcher, AKindItCannotLoadChangesNothingYetTheUsedUpShotsFlightEnds) {
    LauncherFixture f;
    // Remembered before the shot, because this ball should arrive in place 0 as if nothing had
    // been requested.
    const BallKind coming = f.shooter().NextBall()->type;
    f.shooter().Shoot(f.LauncherPosition() + Vec3(-3, 1));
    f.shooter().flyingBall->Remove();
    ASSERT_TRUE(f.Flying());
    // A stone cannot be loaded, so no change will follow that could end the flight. It has to end
    // within this call, which is why the check comes before any step.
    f.shooter().RequestSpecial(BallKind::Stone, Launcher::Flight::EndsWithChange);
    EXPECT_FALSE(f.Flying()) << "the field must not wait for a shot that is gone";
    f.shooter().RequestSpecial(BallKind::Laser);
    ASSERT_TRUE(f.RunUntil([&] { return !f.shooter().isReplacing; }, 1));
    f.RunFor(0.05f);
    EXPECT_EQ(f.shooter().CurrentBall()->type, coming) << "the next ball moved into place";
    EXPECT_NE(f.shooter().CurrentBall()->type, BallKind::Stone);
    EXPECT_NE(f.shooter().NextBall()->type, BallKind::Laser);
}

TEST(Launcher, AWaitingBallWhoseColourLeftTheFieldIsReplacedByOneOnTheField) {
    LauncherFixture f;
    // Waits until the tally holds both colours of the level, so that one is left to switch to
    // after the other is removed.
    ASSERT_TRUE(f.RunUntil([&] { return f.state().colours.Entries().size() == 2; }, 10));
    // Held by Ref so the last check can see that the ball object is gone; a plain pointer would
    // dangle.
    Ref<Ball> current = f.shooter().CurrentBall();
    BallKind gone = current->type;
    BallKind kept = gone == BallKind::Red ? BallKind::Yellow : BallKind::Red;
    // The tally as if every ball of that colour had exploded.
    while (f.state().colours.CountOf(gone) > 0)
        f.state().colours.Remove(gone);
    f.shooter().UpdateBalls();
    ASSERT_NE(f.shooter().CurrentBall(), nullptr);
    EXPECT_EQ(f.shooter().CurrentBall()->type, kept);
    // The next ball must have the remaining colour too, whether it already had it or was replaced.
    EXPECT_EQ(f.shooter().NextBall()->type, kept);
    // The dropped ball is checked only after a step, which gives its destruction time to take
    // effect.
    f.engine().Step();
    EXPECT_FALSE(current) << "the ball of the gone colour was dropped";
}

}  // namespace
