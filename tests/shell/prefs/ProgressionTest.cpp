/*
 * Checks the rules of progress: what a new player has, which records only rise, when rubies are
 * paid or refused, and who is told of a change. Most tests call the static functions of Progress,
 * PlayerRecords, Rubies and WinRecord, then read the results back through the fixture's empty
 * store. Events and settings are static too and outlive a test, so listeners are unsubscribed and
 * settings cleared by hand. Several tables are sequences in which each row builds on the rows
 * before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Log.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/PrefsFixture.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rubies.h"
#include "shell/prefs/Settings.h"
#include "shell/prefs/WinRecord.h"
#include "shell/ui/RubyBalanceLabel.h"

namespace {

using Progression = PrefsTest;

TEST_F(Progression, NewPlayerStartsAtLevelOneWithTenRubiesAndTwoOfEachBooster) {
    EXPECT_EQ(Progress::GetCurrentLevel(), 1);
    EXPECT_EQ(Progress::GetUnlockLevel(), 1);
    EXPECT_EQ(Rubies::GetBalance(), 10);
    for (int id = 0; id <= 5; ++id)
        EXPECT_EQ(PlayerRecords::GetBoosterNumber(id), 2) << id;
    // With no record the caller's default comes back, so the same level gives 1 and then 0.
    EXPECT_EQ(Progress::GetNumStar(3, 1), 1);
    EXPECT_EQ(Progress::GetNumStar(3, 0), 0);
    EXPECT_EQ(PlayerRecords::GetNumAttempts(3), 0);
    EXPECT_FALSE(PlayerRecords::IsTipShown(3));
    EXPECT_EQ(PlayerRecords::GetAskRateTime(), 0);
}

TEST_F(Progression, StarsAreOnlyEverRaised) {
    // The steps run in order on one level. After the 3, the later 1, 0 and 2 must all leave 3
    // standing.
    struct Step {
        int set;
        int expected;
    } const steps[] = {{1, 1}, {3, 3}, {1, 3}, {0, 3}, {2, 3}};
    for (const Step& step : steps) {
        Progress::SetNumStar(4, step.set);
        EXPECT_EQ(Progress::GetNumStar(4, 0), step.expected) << "after " << step.set;
    }
    EXPECT_EQ(Progress::GetNumStar(5, 0), 0) << "other levels untouched";
}

TEST_F(Progression, PerLevelRecordsAndBoosterStock) {
    PlayerRecords::IncreaseNumAttempts(2);
    PlayerRecords::IncreaseNumAttempts(2);
    PlayerRecords::ShowTip(2);
    EXPECT_EQ(PlayerRecords::GetNumAttempts(2), 2);
    EXPECT_TRUE(PlayerRecords::IsTipShown(2));

    std::vector<int> changed;
    // The listener refers to a local vector and the event is static, so it must be unsubscribed
    // before the test ends.
    auto handle =
        PlayerRecords::onBoosterNumberChanged.Subscribe([&](int id) { changed.push_back(id); });
    PlayerRecords::SetBoosterNumber(1, 5);
    PlayerRecords::ChangeBoosterNumber(1, -1);
    // Booster 4 was never set, so the change starts from the default stock: 2 + 3 = 5.
    PlayerRecords::ChangeBoosterNumber(4, 3);
    PlayerRecords::onBoosterNumberChanged.Unsubscribe(handle);
    EXPECT_EQ(PlayerRecords::GetBoosterNumber(1), 4);
    EXPECT_EQ(PlayerRecords::GetBoosterNumber(4), 5);
    EXPECT_EQ(changed, (std::vector<int>{1, 4})) << "SetBoosterNumber raises nothing";
}

TEST_F(Progression, AskRateTimeIsTheWallClock) {
    SetClock(1712000000.5);
    PlayerRecords::SetAskRateTime();
    EXPECT_EQ(PlayerRecords::GetAskRateTime(), 1712000000.5);
}

// Counts balance notifications for the tests below. The event is static while the listener holds
// this object, so the destructor must unsubscribe it, or a later balance change would call into a
// destroyed fixture.
class Currency : public PrefsTest {
protected:
    Currency() {
        handle = Rubies::onBalanceChanged.Subscribe([this] { ++notifications; });
    }
    ~Currency() override { Rubies::onBalanceChanged.Unsubscribe(handle); }

    int notifications = 0;
    Multicast<>::Handle handle;
};

TEST_F(Currency, DebitRefusesWhenTheBalanceIsShort) {
    struct Case {
        int balance;
        int debit;
        bool ok;
        // A debit equal to the balance is allowed and leaves 0. A debit of 0 succeeds and
        // notifies. A debit of -5 is refused, as subtracting it would raise 10 to 15.
        int after;
    } const cases[] = {
        {5, 6, false, 5}, {6, 6, true, 0}, {10, 3, true, 7}, {0, 0, true, 0}, {10, -5, false, 10}};
    for (const Case& c : cases) {
        Rubies::SetBalance(c.balance);
        // Both counters are reset after the balance is set, so that only the debit is measured.
        notifications = 0;
        store.saves = 0;
        EXPECT_EQ(Rubies::DebitBalance(c.debit), c.ok) << c.balance << " - " << c.debit;
        EXPECT_EQ(Rubies::GetBalance(), c.after);
        EXPECT_EQ(notifications, c.ok ? 1 : 0);
        EXPECT_EQ(store.saves, 0) << "a checkpoint inside a frame would stall it";
    }
}

// A changed balance is written to the store at once, and made to outlast a power loss at the
// next scene change, pause or exit rather than inside the frame it changed in.
TEST_F(Currency, CreditNotifiesEvenForZeroAndIsWrittenAtOnce) {
    // Nothing is stored yet, so the credits build on the default of 10: 10 + 0 + 6 = 16.
    Rubies::CreditBalance(0);
    Rubies::CreditBalance(6);
    EXPECT_EQ(Rubies::GetBalance(), 16);
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(store.Has(Rubies::CURRENCY));
    Rubies::SetBalance(3);
    EXPECT_EQ(notifications, 2) << "SetBalance raises nothing";
    // The default of 10 differs from the expected 3, so a value that never reached the store would
    // fail here.
    EXPECT_EQ(Preferences::GetInt(Rubies::CURRENCY, 10), 3);
    EXPECT_EQ(store.saves, 0);
}

TEST_F(Currency, LabelFollowsTheBalanceUntilDestroyed) {
    EngineFixture fixture;
    Object& object = fixture.scene().CreateObject("Rubies");
    auto& label = object.AddComponent<RubyBalanceLabel>();
    EXPECT_EQ(fixture.scene().FindComponent<RubyBalanceLabel>(), &label);
    // The first step lets the label start and show the balance. After that it changes through the
    // event, without another step.
    fixture.engine.Step();
    EXPECT_EQ(label.text(), "10");
    Rubies::CreditBalance(5);
    EXPECT_EQ(label.text(), "15");
    Rubies::DebitBalance(12);
    EXPECT_EQ(label.text(), "3");

    // Counted while the label is alive, so that exactly one listener has to vanish with it.
    const size_t listeners = Rubies::onBalanceChanged.Count();
    fixture.scene().Destroy(object);
    // The checks for the destroyed label come only after this step has run.
    fixture.engine.Step();
    EXPECT_EQ(Rubies::onBalanceChanged.Count(), listeners - 1);
    EXPECT_EQ(fixture.scene().FindComponent<RubyBalanceLabel>(), nullptr);
    Rubies::CreditBalance(1);  // must not reach the destroyed label
}

TEST_F(Progression, AWinRaisesTheBestsUnlocksTheNextLevelAndPaysForFirstsOnly) {
    // Rubies: 5 for the first win of a level, 2 for each star above its best so far.
    struct Win {
        int level, stars, score;
        // Cannot be worked out from the stars: the second row is not a first win, although level 1
        // still had 0 stars before it.
        bool firstWin;
        int rubies;
        int bestScore;
        bool newBest;
        int unlocked;
    };
    // The rows share one save. Level 2 pays 5 + 3 * 2 = 11 for a first win with three stars. Level
    // 1 then rises from 2 stars to 3 and pays 2, while the unlocked level stays at 3. All rows
    // together pay 22.
    const Win wins[] = {
        {1, 0, 900, true, 5, 900, true, 2},      // a first win with no star still pays
        {1, 2, 700, false, 4, 900, false, 2},    // two new stars, a lower score
        {1, 2, 1500, false, 0, 1500, true, 2},   // the same stars again pay nothing
        {1, 1, 400, false, 0, 1500, false, 2},   // fewer stars neither pay nor lower
        {2, 3, 3000, true, 11, 3000, true, 3},   // first win with three stars
        {1, 3, 1200, false, 2, 1500, false, 3},  // the last star of an earlier level
        {2, 3, 3000, false, 0, 3000, false, 3},  // equalling the best is no new best
    };
    // The amounts can be changed by settings, so leftovers from another test would alter the
    // expected rubies.
    Settings::Clear();
    int balance = Rubies::GetBalance();
    for (const Win& w : wins) {
        WinRecord record = WinRecord::Record(w.level, w.stars, w.score);
        SCOPED_TRACE("level " + std::to_string(w.level) + ", " + std::to_string(w.stars) +
                     " stars, " + std::to_string(w.score));
        EXPECT_EQ(record.firstWin, w.firstWin);
        EXPECT_EQ(record.rubies, w.rubies);
        EXPECT_EQ(record.newBest, w.newBest);
        EXPECT_EQ(record.bestScore, w.bestScore);
        EXPECT_EQ(Progress::GetBestScore(w.level), w.bestScore);
        EXPECT_EQ(Progress::GetUnlockLevel(), w.unlocked);
        balance += w.rubies;
        EXPECT_EQ(Rubies::GetBalance(), balance);
    }
    EXPECT_EQ(Progress::GetNumStar(1, 0), 3);
    EXPECT_EQ(Progress::GetBestScore(3), 0) << "a level never won has no best";
}

TEST_F(Progression, StarsEarnedAtRelaxedSpeedAreMarkedUntilMatchedAtNormalSpeed) {
    // The rows are wins of one level in order. The mark goes when a normal win reaches the best
    // star count, and returns only when a relaxed win raises that count.
    const struct {
        int stars;
        bool relaxed;
        bool marked;
    } wins[] = {
        {2, true, true},    // a first win, relaxed
        {1, false, true},   // fewer stars at normal speed leave the mark
        {2, false, false},  // as many at normal speed take it away
        {2, true, false},   // as many again relaxed do not bring it back
        {3, true, true},    // more stars relaxed: marked again
        {3, false, false},
    };
    for (const auto& w : wins) {
        SCOPED_TRACE(std::to_string(w.stars) + (w.relaxed ? " relaxed" : " normal"));
        WinRecord::Record(4, w.stars, 1000, w.relaxed);
        EXPECT_EQ(Progress::HasRelaxedStars(4), w.marked);
    }
    // A normal win with no mark to remove must not store a false value either.
    WinRecord::Record(5, 1, 500);
    EXPECT_FALSE(Preferences::HasKey(PrefKeys::RelaxedStarLevel(5)))
        << "a level never played relaxed keeps no key";
}

TEST_F(Progression, TheRubiesOfAWinAreSettingsWithSaneFallbacks) {
    struct Case {
        const char* settings;
        int firstWin, perStar;
        int logged;
    };
    // Zero is a valid amount, while a negative, fractional, non-numeric or huge one falls back to
    // the default. Each refused value is logged when it is read, so two bad settings make two
    // lines.
    const Case cases[] = {
        {R"({})", 5, 2, 0},
        {R"({"rubies_first_win": 8, "rubies_per_new_star": 0})", 8, 0, 0},
        {R"({"rubies_first_win": -3, "rubies_per_new_star": 1.5})", 5, 2, 2},
        {R"({"rubies_first_win": "ten", "rubies_per_new_star": 1e9})", 5, 2, 2},
    };
    for (const Case& c : cases) {
        Settings::Clear();
        Settings::Merge(c.settings, "test");
        std::vector<std::string> lines;
        Log::Sink previous = Log::SetSink([&](const std::string& l) { lines.push_back(l); });
        EXPECT_EQ(WinRecord::FirstWinRubies(), c.firstWin) << c.settings;
        EXPECT_EQ(WinRecord::NewStarRubies(), c.perStar) << c.settings;
        // The sink refers to a vector that lives for one round only, so the previous sink goes
        // back before the round ends.
        Log::SetSink(previous);
        EXPECT_EQ(static_cast<int>(lines.size()), c.logged) << c.settings;
    }
    Settings::Clear();
}

TEST(MulticastTest, ListenerRemovedDuringACallIsNotCalled) {
    Multicast<> event;
    int first = 0, second = 0;
    // Declared ahead of the first listener, which captures it by reference and sees the real
    // handle once the second subscription has set it.
    Multicast<>::Handle secondHandle = 0;
    event.Subscribe([&] {
        ++first;
        event.Unsubscribe(secondHandle);
    });
    secondHandle = event.Subscribe([&] { ++second; });
    // The first listener removes the second before its turn comes, so the second is never called.
    // The next call removes the same handle again, which must do no harm.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

}  // namespace
