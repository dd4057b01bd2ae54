/*
 * Runs the pause and backward effects on small laid chains and checks which balls they take hold
 * of and what state they leave. Both pick heads by their speed, so most tests set a chain or ball
 * at kCruising beside one at another speed. The times are read just before and just after an
 * effect should end, which pins its length without depending on the exact frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chain/balls/GuideBall.h"
#include "chain/level/Const.h"
#include "chain/special/SpecialFixture.h"

using namespace kinds;

namespace {

constexpr float kCruising = 0.5f;  // the fixture level's speed

}  // namespace

TEST(PauseEffect, HoldsOnlyHeadsAtCruisingSpeedForFiveSeconds) {
    SpecialFixture f;
    auto faster = f.Lay({R, G}, 6, 0.7f);  // entering or pushed: not held
    auto cruising = f.Lay({B, Y}, 4, kCruising);
    Chain::Pause(f.engine().scene());
    // The positions are read after this step, so any movement in the frame where the pause takes
    // hold does not count.
    f.Steps(1);
    const float heldAt = MatchFixture::Along(*cruising[0]);
    const float fasterAt = MatchFixture::Along(*faster[0]);
    f.RunFor(Const::PAUSE_TIME - 0.2f);
    EXPECT_FLOAT_EQ(MatchFixture::Along(*cruising[0]), heldAt);
    // The follower has to stay exactly one diameter behind its held head; a gap or an overlap
    // would show here.
    EXPECT_FLOAT_EQ(MatchFixture::Along(*cruising[1]), heldAt - Ball::DIAMETER);
    EXPECT_GT(MatchFixture::Along(*faster[0]), fasterAt + 3);
    f.RunFor(0.3f);
    EXPECT_FALSE(f.state().chainsPaused);
    f.Steps(10);
    EXPECT_GT(MatchFixture::Along(*cruising[0]), heldAt);
}

TEST(PauseEffect, ASecondPauseRunsItsFullTime) {
    SpecialFixture f;
    Chain::Pause(f.engine().scene());
    f.RunFor(3);
    Chain::Pause(f.engine().scene());
    // By now the first pause would have ended 2.5 seconds ago, while the second still has half a
    // second to run.
    f.RunFor(Const::PAUSE_TIME - 0.5f);
    EXPECT_TRUE(f.state().chainsPaused) << "the first pause's end must not cut it short";
    f.RunFor(0.6f);
    EXPECT_FALSE(f.state().chainsPaused);
}

TEST(PauseEffect, HoldsTheGuideBallOnlyAtCruisingSpeed) {
    for (bool cruising : {true, false}) {
        ChainFixture f(TestLevel({}, kCruising));
        f.RunFor(0.6f);  // the guide ball is out
        GuideBall* guide = f.engine().scene().FindComponent<GuideBall>();
        ASSERT_NE(guide, nullptr);
        // In the other pass the guide ball keeps the speed it came out with, and the pause must
        // let it roll on.
        if (cruising) guide->speed = kCruising;
        Chain::Pause(f.engine().scene());
        f.Steps(1);
        const Vec3 before = guide->Position();
        f.Steps(10);
        // One check serves both passes: the ball stands still exactly when it was set to cruising
        // speed.
        EXPECT_EQ(guide->Position() == before, cruising);
    }
}

TEST(BackwardEffect, RollsCruisingHeadsBackAndRestoresTheirSpeed) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> start;
        float seconds;
    };
    const Case cases[] = {
        {"item or booster", Chain::Backward, Const::BACKWARD_TIME},
        {"continue offer", Chain::BackwardAds, Const::BACKWARD_TIME_ADS},
    };
    // Both starts must behave alike and differ only in how long the roll lasts, so the waiting
    // time comes from the case.
    for (const Case& c : cases) {
        SpecialFixture f;
        auto slower = f.Lay({R, G}, 8, 0.3f);  // not at cruising speed: keeps going forward
        auto cruising = f.Lay({B, Y}, 7, kCruising);
        const float slowerAt = MatchFixture::Along(*slower[0]);
        const float cruisingAt = MatchFixture::Along(*cruising[0]);
        c.start(f.engine().scene());
        f.Steps(2);
        EXPECT_TRUE(cruising[0]->rollingBackward) << c.what;
        EXPECT_EQ(cruising[0]->direction(), -1) << c.what;
        EXPECT_FLOAT_EQ(cruising[0]->speed, Ball::BACKWARD_SPEED) << c.what;
        EXPECT_EQ(slower[0]->direction(), 1) << c.what;

        f.RunFor(c.seconds - 0.2f);
        EXPECT_TRUE(f.play().IsBackwarding()) << c.what;
        EXPECT_LT(MatchFixture::Along(*cruising[0]), cruisingAt - 2) << c.what;
        f.RunFor(0.3f);
        EXPECT_FALSE(f.play().IsBackwarding()) << c.what;
        EXPECT_FALSE(cruising[0]->rollingBackward) << c.what;
        EXPECT_EQ(cruising[0]->direction(), 1) << c.what;
        // The roll replaced the head's speed with BACKWARD_SPEED, so the old value has to come
        // back, not just the direction.
        EXPECT_FLOAT_EQ(cruising[0]->speed, kCruising) << c.what;
        EXPECT_GT(MatchFixture::Along(*slower[0]), slowerAt) << c.what;
        EXPECT_TRUE(f.Settle()) << c.what;
    }
}

TEST(BackwardEffect, EndsAPauseThatIsRunning) {
    SpecialFixture f;
    Chain::Pause(f.engine().scene());
    Chain::Backward(f.engine().scene());
    // Checked without a step in between: starting the roll must clear the pause at once.
    EXPECT_FALSE(f.state().chainsPaused);
}

TEST(BackwardEffect, AHeadRemovedOnTheWayBackHandsTheRollToTheBallBehind) {
    SpecialFixture f;
    auto chain = f.Lay({B, Y, R}, 7, kCruising);
    Chain::Backward(f.engine().scene());
    f.Steps(2);
    f.Touch(*chain[0], "bua");
    f.Steps(1);
    EXPECT_TRUE(chain[1]->rollingBackward);
    EXPECT_EQ(chain[1]->direction(), -1);
    // The roll began a few steps earlier, so a full BACKWARD_TIME from here is sure to pass its
    // end.
    f.RunFor(Const::BACKWARD_TIME);
    EXPECT_EQ(chain[1]->direction(), 1);
    EXPECT_FLOAT_EQ(chain[1]->speed, kCruising);
}
