#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "boss/fight/BossWorld.h"
#include "boss/fight/FillBar.h"
#include "boss/gadget/CountdownBomb.h"
#include "boss/gadget/IceBlast.h"
#include "boss/gadget/IceBomb.h"
#include "boss/gadget/LevelClock.h"
#include "boss/gadget/RubyBox.h"
#include "boss/gadget/TimeBonus.h"
#include "boss/gadget/UltimateMeter.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"
#include "shell/core/RunState.h"
#include "shell/prefs/Rubies.h"
#include "shell/ui/UiText.h"

namespace {

// Fixture levels: one path with the gadgets named by the test.
enum GadgetLevel {
    kClockZeroWins = 1,
    kClockZeroLoses = 2,
    kClockWithBonus = 3,
    kCountdownBomb = 4,
    kRubiesAndUltimate = 5,
    kClockBeforeBomb = 6,
    kBombBeforeClock = 7,
    kIceBomb = 8,
    kCountdownBombFromEleven = 9,
};

struct GadgetFixture : LevelFixture {
    static std::string Levels() { return CHAINSHOT_FIXTURES_DIR "/levels/gadgets"; }
    explicit GadgetFixture(int level, uint64_t seed = 7) : LevelFixture(level, Levels(), seed) {}

    template <class T>
    T* Find() {
        return engine().scene().FindComponent<T>();
    }
    // Steps taken since the level started.
    int steps = 0;
    void Step() {
        engine().Step();
        ++steps;
    }
    bool StepUntil(const std::function<bool()>& done, int maxSteps) {
        for (int i = 0; i < maxSteps && !done(); ++i)
            Step();
        return done();
    }
    // A shot straight up from the launcher, through whatever stands just above it.
    Ball* ShootUp() {
        RunUntil([this] { return shooter().CurrentBall() && play().IsCalm(); }, 3);
        shooter().Shoot(shooter().Carrier().Position() + Vec3(0, 3));
        return shooter().flyingBall.Get();
    }
};

constexpr int kSecond = GameTime::kStepsPerSecond;

TEST(LevelClock, NoTimeLeftAtTheStartEndsTheLevelAtOnceAsWonOrLost) {
    struct Case {
        GadgetLevel level;
        bool won;
    };
    for (const Case& c : {Case{kClockZeroWins, true}, Case{kClockZeroLoses, false}}) {
        GadgetFixture f(c.level);
        // A winning clock finishes the path; the level ends on the next step.
        f.RunFor(2.0f / kSecond);
        ASSERT_TRUE(f.result.has_value()) << c.level;
        EXPECT_EQ(f.result->isWin, c.won);
        EXPECT_EQ(f.results, 1);
        EXPECT_TRUE(f.Find<LevelClock>()->HasEnded());
        EXPECT_FALSE(f.Find<LevelClock>()->clockText->object().IsActiveSelf());
    }
}

TEST(LevelClock, CountsWholeSecondsWarnsOnlyAtTenAndLosesWhenTimeIsUp) {
    GadgetFixture f(kClockWithBonus);
    LevelClock& clock = *f.Find<LevelClock>();
    EXPECT_EQ(clock.clockText->text, "Timer:  12");
    EXPECT_FALSE(clock.hurryUpText->object().IsActiveSelf());
    std::map<int, int> stepsAt;
    std::set<int> warnedAt;
    f.StepUntil(
        [&] {
            ++stepsAt[clock.secondsLeft];
            if (clock.hurryUpText->object().IsActiveSelf()) warnedAt.insert(clock.secondsLeft);
            return f.result.has_value();
        },
        14 * kSecond);
    ASSERT_TRUE(f.result.has_value());
    EXPECT_FALSE(f.result->isWin);
    EXPECT_EQ(warnedAt, std::set<int>{10});
    // Every second but the first (started one step in) and the last lasts exactly a second.
    for (int s = 11; s >= 1; --s)
        EXPECT_EQ(stepsAt[s], kSecond) << s;
}

TEST(LevelClock, StandsStillWhileTheFieldIsPaused) {
    GadgetFixture f(kClockWithBonus);
    LevelClock& clock = *f.Find<LevelClock>();
    f.run().fieldPaused = true;
    f.RunFor(20);
    EXPECT_EQ(clock.secondsLeft, 12);
    EXPECT_FALSE(f.result.has_value());
    f.run().fieldPaused = false;
    f.RunFor(1.5f);
    EXPECT_EQ(clock.secondsLeft, 11);
}

TEST(TimeBonus, AShotAtItIsUsedUpAndAddsOneToFourSeconds) {
    std::set<int> added;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        GadgetFixture f(kClockWithBonus, seed);
        LevelClock& clock = *f.Find<LevelClock>();
        Ref<Ball> shot(f.ShootUp());
        ASSERT_TRUE(shot);
        const int before = clock.secondsLeft;
        ASSERT_TRUE(f.StepUntil([&] { return !f.Find<TimeBonus>(); }, kSecond));
        // Seconds that pass while it flies are not the bonus.
        const int gained = clock.secondsLeft - before;
        EXPECT_GE(gained, TimeBonus::kMinSeconds) << seed;
        EXPECT_LE(gained, TimeBonus::kMaxSeconds) << seed;
        added.insert(gained);
        EXPECT_NE(shot->status, Ball::Status::Flying) << "the shot ends on the bonus";
    }
    EXPECT_GT(added.size(), 1u) << "the bonus is drawn, not fixed";
}

// Plays the bomb level over seeds until every start was seen, checking each countdown.
void ExpectCountdowns(GadgetLevel level, const std::map<int, int>& endsAfter) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 30 && seen.size() < endsAfter.size(); ++seed) {
        GadgetFixture f(level, seed);
        CountdownBomb& bomb = *f.Find<CountdownBomb>();
        const int first = bomb.Digit();
        ASSERT_TRUE(endsAfter.count(first)) << first;
        if (!seen.insert(first).second) continue;
        std::vector<int> shown{first};
        // Counted from the step in which the bomb started, the fixture's first.
        f.steps = 0;
        f.StepUntil(
            [&] {
                if (bomb.Digit() != shown.back()) shown.push_back(bomb.Digit());
                return f.result.has_value();
            },
            60 * kSecond);
        ASSERT_TRUE(f.result.has_value());
        EXPECT_FALSE(f.result->isWin);
        EXPECT_TRUE(bomb.HasGoneOff());
        std::vector<int> countdown;
        for (int d = first; d >= 0; --d)
            countdown.push_back(d);
        EXPECT_EQ(shown, countdown);
        // Digit 0 is shown for no time: the bomb goes off on the step after it.
        EXPECT_EQ(f.steps, endsAfter.at(first) * kSecond + 1) << first;
    }
    EXPECT_EQ(seen.size(), endsAfter.size());
}

TEST(CountdownBomb, ShowsEachDigitForItsOwnSecondsAndEndsTheLevelAsLost) {
    struct Case {
        GadgetLevel level;
        // The digit each start shows first, and when the level ends after the bomb's start.
        std::map<int, int> endsAfter;
    };
    const Case cases[] = {
        {kCountdownBomb, {{5, 15}, {6, 21}, {7, 28}}},
        // A level may let the bomb start higher, for a longer race.
        {kCountdownBombFromEleven, {{8, 36}, {9, 45}, {10, 55}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ExpectCountdowns(c.level, c.endsAfter);
    }
}

// Ends the level as the chains would, cleared and lost at once, in the step in which the
// watched gadget ends it.
class ChainsEndWith : public Component {
public:
    std::function<bool()> gadgetEnded;
    void Update() override {
        if (done_ || !gadgetEnded()) return;
        done_ = true;
        LevelPlay& level = *LevelPlay::In(scene());
        level.OnCompletePath(0);
        level.OnComplete();
    }

private:
    bool done_ = false;
};

TEST(LevelGadgets, AGadgetAndTheChainsEndingInOneStepGiveOneResult) {
    struct Case {
        GadgetLevel level;
        bool clockFirst;
    };
    for (const Case& c : {Case{kClockBeforeBomb, true}, Case{kBombBeforeClock, false}}) {
        GadgetFixture f(c.level);
        LevelClock& clock = *f.Find<LevelClock>();
        CountdownBomb& bomb = *f.Find<CountdownBomb>();
        auto& chains = f.engine().scene().CreateObject("Chains").AddComponent<ChainsEndWith>();
        chains.gadgetEnded = [&] { return c.clockFirst ? clock.HasEnded() : bomb.HasGoneOff(); };
        f.RunFor(45);
        ASSERT_TRUE(f.result.has_value()) << c.level;
        EXPECT_EQ(f.results, 1);
        // A winning clock wins; the bomb loses.
        EXPECT_EQ(f.result->isWin, c.clockFirst);
        // The other gadget stands still once the level is over.
        EXPECT_NE(clock.HasEnded(), bomb.HasGoneOff());
    }
}

TEST(UltimateMeter, FiresOnlyWhenFullAndEmptiesThen) {
    GadgetFixture f(kRubiesAndUltimate);
    f.RunFor(1.5f);
    UltimateMeter& meter = *f.Find<UltimateMeter>();
    EXPECT_EQ(meter.charge, 0);
    meter.charge = UltimateMeter::kCapacity - 0.5f;
    meter.OnPressed();
    f.RunFor(0.3f);
    EXPECT_EQ(meter.charge, UltimateMeter::kCapacity - 0.5f) << "the charge is kept";
    EXPECT_NE(f.shooter().CurrentBall()->type, BallKind::Ultimate);
    meter.Add(0.5f);
    EXPECT_TRUE(meter.IsFull());
    meter.OnPressed();
    f.RunFor(0.3f);
    EXPECT_EQ(meter.charge, 0);
    EXPECT_EQ(f.shooter().CurrentBall()->type, BallKind::Ultimate);
}

TEST(UltimateMeter, ComboPointsChargeIt) {
    GadgetFixture f(kRubiesAndUltimate);
    f.RunFor(1.5f);
    f.level().ChargeUltimate(Vec3(0, 1), 100);
    f.RunFor(2);
    EXPECT_EQ(f.Find<UltimateMeter>()->charge, 100);
}

TEST(RubyBox, TheFirstShotThroughItPaysOneToFourFlipsTheFlagOnceAndFliesOn) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        GadgetFixture f(kRubiesAndUltimate, seed);
        const bool flag = f.run().rubyBoxOn;
        const int balance = Rubies::GetBalance();
        RubyBox* box = f.Find<RubyBox>();
        ASSERT_NE(box, nullptr);
        Ref<RubyBox> kept(*box);
        Ball* shot = f.ShootUp();
        Ref<Ball> ball(*shot);
        ASSERT_TRUE(f.StepUntil([&] { return !kept || kept->HasPaid(); }, kSecond));
        ASSERT_TRUE(kept);
        const int paid = Rubies::GetBalance() - balance;
        EXPECT_GE(paid, RubyBox::kMinPayout);
        EXPECT_LE(paid, RubyBox::kMaxPayout);
        EXPECT_EQ(paid, kept->lastPayout);
        EXPECT_NE(f.run().rubyBoxOn, flag);
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->status, Ball::Status::Flying) << "the shot flies on";
        f.RunFor(1);
        EXPECT_FALSE(kept) << "the box is gone";
        // Later shots over the spot pay nothing and leave the flag alone.
        f.ShootUp();
        f.RunFor(1);
        EXPECT_EQ(Rubies::GetBalance() - balance, paid);
        EXPECT_NE(f.run().rubyBoxOn, flag);
    }
}

// The switch is the run's own: it carries into the next level the same run plays, and another
// run in the same process starts with its own and leaves this one alone.
TEST(RubyBox, ItsFlipCarriesIntoTheRunsNextLevelAndIntoNoOtherRun) {
    GadgetFixture f(kRubiesAndUltimate);
    Ref<RubyBox> box(*f.Find<RubyBox>());
    f.ShootUp();
    ASSERT_TRUE(f.StepUntil([&] { return !box || box->HasPaid(); }, kSecond));
    ASSERT_FALSE(f.run().rubyBoxOn);
    {
        LevelFixture other(1);
        EXPECT_TRUE(other.run().rubyBoxOn);
        EXPECT_FALSE(other.run().continueGraceOver);
        other.run().rubyBoxOn = true;
        other.run().continueGraceOver = true;
    }
    EXPECT_FALSE(f.run().rubyBoxOn);
    EXPECT_FALSE(f.run().continueGraceOver);
    f.PlayLevel(1);
    EXPECT_FALSE(f.run().rubyBoxOn);
}

// One run-wide switch: what a ruby box flips in one level is what lets a ruby-gated boss
// on in the next.
TEST(RubyBox, ItsFlipDecidesWhetherTheNextRubyGatedBossComesOn) {
    GadgetFixture f(kRubiesAndUltimate);
    EXPECT_TRUE(f.run().rubyBoxOn) << "a run starts with the switch up";
    for (bool bossComesOn : {false, true}) {
        f.PlayLevel(kRubiesAndUltimate, GadgetFixture::Levels());
        Ref<RubyBox> box(*f.Find<RubyBox>());
        f.ShootUp();
        ASSERT_TRUE(f.StepUntil([&] { return !box || box->HasPaid(); }, kSecond));
        EXPECT_EQ(f.run().rubyBoxOn, bossComesOn);
        f.PlayLevel(5, BossWorld::Levels());
        f.RunFor(1);
        EXPECT_EQ(f.Find<BossBattle>()->bosses.at(0)->ActiveInHierarchy(), bossComesOn);
    }
}

TEST(RubyBox, ChainBallsRollingThroughItPayNothing) {
    GadgetFixture f(kRubiesAndUltimate);
    const int balance = Rubies::GetBalance();
    // No shot: the chain rolls past the box on its way to the hole.
    f.RunFor(25);
    EXPECT_EQ(Rubies::GetBalance(), balance);
    ASSERT_NE(f.Find<RubyBox>(), nullptr);
    EXPECT_FALSE(f.Find<RubyBox>()->HasPaid());
}

// The fixture's bomb shows half a second in, burns a four-second fuse and blasts a radius of 1,
// straight above the launcher.
TEST(IceBomb, ItsFuseBarFollowsTheFuseWhileItBurns) {
    GadgetFixture f(kIceBomb);
    IceBomb& bomb = *f.Find<IceBomb>();
    FillBar& bar = *f.Find<FillBar>();
    EXPECT_EQ(bomb.GetState(), IceBomb::State::Waiting);
    EXPECT_FALSE(bomb.object().collider);
    f.RunFor(0.4f);
    EXPECT_FALSE(bar.Visible());
    f.RunFor(0.2f);
    ASSERT_TRUE(bomb.Burning());
    for (float wait : {0.5f, 1.0f, 1.5f}) {
        f.RunFor(wait);
        EXPECT_TRUE(bar.Visible());
        EXPECT_NEAR(bar.Fill(), bomb.fuseLeft / bomb.fuse, 1e-6f);
        EXPECT_LT(bomb.fuseLeft, bomb.fuse);
    }
    // 0.6 + 3 s in: about 0.9 s of the fuse is left.
    EXPECT_NEAR(bomb.fuseLeft, 4.0f - 3.1f, 0.05f);
    const float left = bomb.fuseLeft;
    f.run().fieldPaused = true;
    f.RunFor(5);
    EXPECT_FLOAT_EQ(bomb.fuseLeft, left) << "the fuse waits behind a dialog";
}

TEST(IceBomb, GoesOffWhenTheFuseIsSpentAndIcesWhatItsBlastCovers) {
    GadgetFixture f(kIceBomb);
    IceBomb& bomb = *f.Find<IceBomb>();
    ASSERT_TRUE(f.StepUntil([&] { return !bomb.live; }, 5 * kSecond));
    EXPECT_EQ(bomb.GetState(), IceBomb::State::GoneOff);
    EXPECT_FALSE(bomb.object().collider);
    IceBlast* blast = f.Find<IceBlast>();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->object().tag, "Bullet");
    EXPECT_EQ(blast->object().Position(), bomb.object().Position());
    ASSERT_TRUE(blast->object().collider);
    EXPECT_FLOAT_EQ(blast->radius, 1.0f);
    EXPECT_FALSE(f.Find<FillBar>()->Visible());
    f.RunFor(IceBomb::kBlastTime + 0.1f);
    EXPECT_EQ(f.Find<IceBlast>(), nullptr);
}

TEST(IceBomb, AShotAtItsBodyDefusesItAndFliesOn) {
    GadgetFixture f(kIceBomb);
    IceBomb& bomb = *f.Find<IceBomb>();
    ASSERT_TRUE(f.StepUntil([&] { return bomb.Burning(); }, kSecond));
    Ref<Ball> shot(f.ShootUp());
    ASSERT_TRUE(shot);
    ASSERT_TRUE(f.StepUntil([&] { return !bomb.Burning(); }, kSecond));
    EXPECT_EQ(bomb.GetState(), IceBomb::State::Defused);
    EXPECT_TRUE(bomb.live) << "the fuse still runs";
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->status, Ball::Status::Flying);
    EXPECT_FALSE(f.play().IsCalm()) << "its flight is not over";
    EXPECT_FALSE(f.Find<FillBar>()->Visible());
    ASSERT_TRUE(f.StepUntil([&] { return !bomb.live; }, 5 * kSecond));
    f.Step();
    EXPECT_EQ(f.Find<IceBlast>(), nullptr) << "no blast comes after a defuse";
}

}  // namespace
