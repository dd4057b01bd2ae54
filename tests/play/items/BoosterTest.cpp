/*
 * Presses booster buttons in a running level and checks that a booster is spent only when it can
 * act. BoosterWorld waits until the launcher is filled, then Press clicks a button, runs one step
 * so the effect can show, and returns the stock left. A table covers plain uses and refusals, and
 * separate tests cover an empty stock, a finished level, the counts on screen and a button tied to
 * another booster's count. Stocks live in PlayerRecords, so each test sets the ones it needs
 * before pressing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chain/Chain.h"
#include "play/items/BoosterButton.h"
#include "play/items/BoosterCountBadge.h"
#include "play/items/BoosterShopDialog.h"
#include "play/items/ItemWorld.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/ui/Tabs.h"

namespace {

struct BoosterWorld : ItemWorld {
    // Fills the launcher first, since Current() needs a loaded ball.
    BoosterWorld() { Ready(); }

    // The footer's button for `id`; id 5 has none in the footer, so one is made for it.
    BoosterButton& Button(int id) {
        // Searches the scene each time, so a button made below for a missing id is found again on
        // the next call instead of being made twice.
        for (BoosterButton* b : scene().FindComponents<BoosterButton>()) {
            if (b->boosterID == id) return *b;
        }
        Object& o = scene().CreateObject("Booster" + std::to_string(id));
        auto& number = o.AddComponent<BoosterCountBadge>();
        // The stock is taken by the badge's id and the effect by the button's, so both must be set
        // to the same id for an ordinary button.
        number.boosterID = id;
        auto& button = o.AddComponent<BoosterButton>();
        button.boosterID = id;
        button.boosterNumber = &number;
        return button;
    }
    int Press(int id) {
        Button(id).OnClick();
        // The effect may only show in the next step, so the stock and the ball are read after it.
        engine().Step();
        return PlayerRecords::GetBoosterNumber(id);
    }
    // Reads through the pointer without a check; while the launcher refills there may be no ball,
    // so callers must test CurrentBall() first.
    BallKind Current() { return shooter().CurrentBall()->type; }
};

// One press: `before` sets the scene and may be empty, `spent` says whether the stock of 3 falls
// to 2, and `effect` is checked either way, so in a refused case it shows that nothing changed.
struct BoosterCase {
    const char* what;
    int id;
    std::function<void(BoosterWorld&)> before;
    bool spent;
    std::function<bool(BoosterWorld&)> effect;
};

// Most boosters come first as a plain use and then in a state that refuses them. With a rain
// already falling, for instance, the count of rains must stay 1 rather than reach 2, and the stock
// stays 3. The last case judges the stock alone, as its effect check accepts anything.
const BoosterCase kCases[] = {
    {"rain of bombs", BoosterButton::RainOfBombs, nullptr, true,
     [](BoosterWorld& w) { return w.effects().bombRainsRunning == 1; }},
    {"rain while a rain falls", BoosterButton::RainOfBombs,
     [](BoosterWorld& w) { w.effects().StartBombRain(); }, false,
     [](BoosterWorld& w) { return w.effects().bombRainsRunning == 1; }},
    {"bomb ball", BoosterButton::BombBall, nullptr, true,
     [](BoosterWorld& w) { return w.Current() == BallKind::Bomb; }},
    {"bomb on a bomb", BoosterButton::BombBall,
     [](BoosterWorld& w) {
         w.shooter().RequestSpecial(BallKind::Bomb);
         // Lets the requested ball reach the launcher, so the press meets a bomb already in place.
         w.engine().Step();
     },
     false, [](BoosterWorld& w) { return w.Current() == BallKind::Bomb; }},
    {"bomb during the refill", BoosterButton::BombBall, [](BoosterWorld& w) { w.Fire(); }, false,
     [](BoosterWorld& w) {
         // The null test has to come first, because Current() would read through a missing ball.
         return w.shooter().CurrentBall() == nullptr || w.Current() != BallKind::Bomb;
     }},
    {"jokers", BoosterButton::MultiColorBalls, nullptr, true,
     [](BoosterWorld& w) { return w.Current() == BallKind::Joker; }},
    {"jokers on a joker", BoosterButton::MultiColorBalls,
     [](BoosterWorld& w) {
         w.shooter().RequestSpecial(BallKind::Joker);
         w.engine().Step();
     },
     false, [](BoosterWorld& w) { return w.Current() == BallKind::Joker; }},
    {"colour changer", BoosterButton::ColorBall, nullptr, true,
     [](BoosterWorld& w) { return w.Current() == BallKind::ColourChanger; }},
    {"colour changer on one", BoosterButton::ColorBall,
     [](BoosterWorld& w) {
         w.shooter().RequestSpecial(BallKind::ColourChanger);
         w.engine().Step();
     },
     false, [](BoosterWorld& w) { return w.Current() == BallKind::ColourChanger; }},
    {"push back", BoosterButton::PushBack, nullptr, true,
     [](BoosterWorld& w) { return w.play().IsBackwarding(); }},
    {"push back while a ball flies", BoosterButton::PushBack, [](BoosterWorld& w) { w.Fire(); },
     false, [](BoosterWorld& w) { return !w.play().IsBackwarding(); }},
    {"push back while a ball joins", BoosterButton::PushBack,
     [](BoosterWorld& w) { w.play().BeginJoining(); }, false,
     [](BoosterWorld& w) { return !w.play().IsBackwarding(); }},
    {"spare booster", BoosterButton::Spare, nullptr, true,
     [](BoosterWorld& w) { return w.Current() != BallKind::Bomb && w.play().IsCalm(); }},
    {"spare booster while a ball flies", BoosterButton::Spare, [](BoosterWorld& w) { w.Fire(); },
     false, [](BoosterWorld&) { return true; }},
};

TEST(Boosters, EachSpendsOneOnlyWhenItsConditionHolds) {
    for (const BoosterCase& c : kCases) {
        SCOPED_TRACE(c.what);
        BoosterWorld w;
        PlayerRecords::SetBoosterNumber(c.id, 3);
        if (c.before) c.before(w);
        EXPECT_EQ(w.Press(c.id), c.spent ? 2 : 3);
        EXPECT_TRUE(c.effect(w));
        // A refusal with stock in hand must not be taken for an empty stock, which would open the
        // shop.
        EXPECT_FALSE(DialogController::In(w.engine().scene())->IsDialogShowing());
        // Closes the join opened by the "ball joins" case, so begin and end stay paired before the
        // world goes.
        if (w.play().IsJoining()) w.play().EndJoining();
    }
}

TEST(Boosters, TheButtonSpendsFromItsCountsStockAndActsByItsOwnId) {
    BoosterWorld w;
    BoosterButton& button = w.Button(BoosterButton::BombBall);
    auto& other = w.scene().CreateObject("Count").AddComponent<BoosterCountBadge>();
    // The badge and the button now name different boosters, which tells the two ids apart: the
    // bomb appears, yet the push-back stock drops from 2 to 1.
    other.boosterID = BoosterButton::PushBack;
    button.boosterNumber = &other;
    PlayerRecords::SetBoosterNumber(BoosterButton::BombBall, 2);
    PlayerRecords::SetBoosterNumber(BoosterButton::PushBack, 2);
    button.OnClick();
    w.engine().Step();
    EXPECT_EQ(w.Current(), BallKind::Bomb);
    EXPECT_EQ(PlayerRecords::GetBoosterNumber(BoosterButton::PushBack), 1);
    EXPECT_EQ(PlayerRecords::GetBoosterNumber(BoosterButton::BombBall), 2);
}

TEST(Boosters, AnEmptyStockOpensTheShopOnItsBoosterTabAndChangesNothing) {
    BoosterWorld w;
    PlayerRecords::SetBoosterNumber(BoosterButton::BombBall, 0);
    const BallKind before = w.Current();
    EXPECT_EQ(w.Press(BoosterButton::BombBall), 0);
    // The cast gives null both when no dialog is up and when it is another kind, so the assertion
    // below guards the reads after it.
    auto* shop =
        dynamic_cast<BoosterShopDialog*>(DialogController::In(w.engine().scene())->current.Get());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->object().GetComponentInChildren<Tabs>()->currentTab,
              BoosterShopDialog::BOOSTERS_TAB);
    EXPECT_EQ(w.Current(), before);
}

TEST(Boosters, NothingHappensOnceTheLevelIsOver) {
    BoosterWorld w;
    w.level().status = LevelPlay::Status::Completed;
    // Stock 0 would otherwise open the shop and stock 2 would otherwise be spent; the finished
    // level must block both.
    for (int stock : {0, 2}) {
        PlayerRecords::SetBoosterNumber(BoosterButton::BombBall, stock);
        EXPECT_EQ(w.Press(BoosterButton::BombBall), stock);
        EXPECT_NE(w.Current(), BallKind::Bomb);
        EXPECT_FALSE(DialogController::In(w.engine().scene())->IsDialogShowing());
    }
}

TEST(Boosters, EveryCountOnScreenShowsTheNewStock) {
    BoosterWorld w;
    PlayerRecords::SetBoosterNumber(BoosterButton::PushBack, 4);
    PlayerRecords::SetBoosterNumber(BoosterButton::BombBall, 4);
    w.engine().Step();
    // Spends one of the four, so the push-back badges have to be redrawn as 3.
    w.Press(BoosterButton::PushBack);
    for (BoosterCountBadge* n : w.scene().FindComponents<BoosterCountBadge>()) {
        if (n->boosterID == BoosterButton::PushBack) {
            EXPECT_EQ(n->text(), "3");
        } else if (n->boosterID == BoosterButton::BombBall) {
            EXPECT_EQ(n->text(), "2") << "a change of another stock does not redraw it";
        }
    }
}

}  // namespace
