#include <gtest/gtest.h>

#include <functional>

#include "chain/SphereController.h"
#include "chain/balls/MonoUtils.h"
#include "play/items/BoosterNumber.h"
#include "play/items/FooterBooster.h"
#include "play/items/ItemWorld.h"
#include "play/items/ShopDialog.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/TavlonUtils.h"
#include "shell/ui/TabBehaviour.h"

namespace {

struct BoosterWorld : ItemWorld {
    BoosterWorld() { Ready(); }

    // The footer's button for `id`; id 5 has none in the footer, so one is made for it.
    FooterBooster& Button(int id) {
        for (FooterBooster* b : scene().FindComponents<FooterBooster>()) {
            if (b->boosterID == id) return *b;
        }
        Object& o = scene().CreateObject("Booster" + std::to_string(id));
        auto& number = o.AddComponent<BoosterNumber>();
        number.boosterID = id;
        auto& button = o.AddComponent<FooterBooster>();
        button.boosterID = id;
        button.boosterNumber = &number;
        return button;
    }
    int Press(int id) {
        Button(id).OnClick();
        engine().Step();
        return Tavlon::Utils::GetBoosterNumber(id);
    }
    SphereKind Current() { return shooter().CurrentBall()->type; }
};

struct BoosterCase {
    const char* what;
    int id;
    std::function<void(BoosterWorld&)> before;
    bool spent;
    std::function<bool(BoosterWorld&)> effect;
};

const BoosterCase kCases[] = {
    {"rain of bombs", FooterBooster::RainOfBombs, nullptr, true,
     [](BoosterWorld&) { return MonoUtils::instance->numDroppingBomb == 1; }},
    {"rain while a rain falls", FooterBooster::RainOfBombs,
     [](BoosterWorld&) { MonoUtils::instance->StartRainBomb(); }, false,
     [](BoosterWorld&) { return MonoUtils::instance->numDroppingBomb == 1; }},
    {"bomb ball", FooterBooster::BombBall, nullptr, true,
     [](BoosterWorld& w) { return w.Current() == SphereKind::Bomb; }},
    {"bomb on a bomb", FooterBooster::BombBall,
     [](BoosterWorld& w) {
         w.shooter().CreateBomb();
         w.engine().Step();
     },
     false, [](BoosterWorld& w) { return w.Current() == SphereKind::Bomb; }},
    {"bomb during the refill", FooterBooster::BombBall, [](BoosterWorld& w) { w.Fire(); }, false,
     [](BoosterWorld& w) {
         return w.shooter().CurrentBall() == nullptr || w.Current() != SphereKind::Bomb;
     }},
    {"jokers", FooterBooster::MultiColorBalls, nullptr, true,
     [](BoosterWorld& w) { return w.Current() == SphereKind::MultiColor; }},
    {"jokers on a joker", FooterBooster::MultiColorBalls,
     [](BoosterWorld& w) {
         w.shooter().CreateMultiColors();
         w.engine().Step();
     },
     false, [](BoosterWorld& w) { return w.Current() == SphereKind::MultiColor; }},
    {"colour changer", FooterBooster::ColorBall, nullptr, true,
     [](BoosterWorld& w) { return w.Current() == SphereKind::Color; }},
    {"colour changer on one", FooterBooster::ColorBall,
     [](BoosterWorld& w) {
         w.shooter().CreateColor();
         w.engine().Step();
     },
     false, [](BoosterWorld& w) { return w.Current() == SphereKind::Color; }},
    {"push back", FooterBooster::PushBack, nullptr, true,
     [](BoosterWorld&) { return GameState::IsBackwarding(); }},
    {"push back while a ball flies", FooterBooster::PushBack, [](BoosterWorld& w) { w.Fire(); },
     false, [](BoosterWorld&) { return !GameState::IsBackwarding(); }},
    {"push back while a ball joins", FooterBooster::PushBack,
     [](BoosterWorld&) { GameState::BeginJoining(); }, false,
     [](BoosterWorld&) { return !GameState::IsBackwarding(); }},
    {"spare booster", FooterBooster::Spare, nullptr, true,
     [](BoosterWorld& w) { return w.Current() != SphereKind::Bomb && GameState::IsNormal(); }},
    {"spare booster while a ball flies", FooterBooster::Spare, [](BoosterWorld& w) { w.Fire(); },
     false, [](BoosterWorld&) { return true; }},
};

TEST(Boosters, EachSpendsOneOnlyWhenItsConditionHolds) {
    for (const BoosterCase& c : kCases) {
        SCOPED_TRACE(c.what);
        BoosterWorld w;
        Tavlon::Utils::SetBoosterNumber(c.id, 3);
        if (c.before) c.before(w);
        EXPECT_EQ(w.Press(c.id), c.spent ? 2 : 3);
        EXPECT_TRUE(c.effect(w));
        EXPECT_FALSE(DialogController::instance->IsDialogShowing());
        if (GameState::IsJoining()) GameState::EndJoining();
    }
}

TEST(Boosters, TheButtonSpendsFromItsCountsStockAndActsByItsOwnId) {
    BoosterWorld w;
    FooterBooster& button = w.Button(FooterBooster::BombBall);
    auto& other = w.scene().CreateObject("Count").AddComponent<BoosterNumber>();
    other.boosterID = FooterBooster::PushBack;
    button.boosterNumber = &other;
    Tavlon::Utils::SetBoosterNumber(FooterBooster::BombBall, 2);
    Tavlon::Utils::SetBoosterNumber(FooterBooster::PushBack, 2);
    button.OnClick();
    w.engine().Step();
    EXPECT_EQ(w.Current(), SphereKind::Bomb);
    EXPECT_EQ(Tavlon::Utils::GetBoosterNumber(FooterBooster::PushBack), 1);
    EXPECT_EQ(Tavlon::Utils::GetBoosterNumber(FooterBooster::BombBall), 2);
}

TEST(Boosters, AnEmptyStockOpensTheShopOnItsBoosterTabAndChangesNothing) {
    BoosterWorld w;
    Tavlon::Utils::SetBoosterNumber(FooterBooster::BombBall, 0);
    const SphereKind before = w.Current();
    EXPECT_EQ(w.Press(FooterBooster::BombBall), 0);
    auto* shop = dynamic_cast<ShopDialog*>(DialogController::instance->current.Get());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->object().GetComponentInChildren<TabBehaviour>()->currentTab,
              ShopDialog::BOOSTERS_TAB);
    EXPECT_EQ(w.Current(), before);
}

TEST(Boosters, NothingHappensOnceTheLevelIsOver) {
    BoosterWorld w;
    w.level().status = MainController::Status::Completed;
    for (int stock : {0, 2}) {
        Tavlon::Utils::SetBoosterNumber(FooterBooster::BombBall, stock);
        EXPECT_EQ(w.Press(FooterBooster::BombBall), stock);
        EXPECT_NE(w.Current(), SphereKind::Bomb);
        EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    }
}

TEST(Boosters, EveryCountOnScreenShowsTheNewStock) {
    BoosterWorld w;
    Tavlon::Utils::SetBoosterNumber(FooterBooster::PushBack, 4);
    Tavlon::Utils::SetBoosterNumber(FooterBooster::BombBall, 4);
    w.engine().Step();
    w.Press(FooterBooster::PushBack);
    for (BoosterNumber* n : w.scene().FindComponents<BoosterNumber>()) {
        if (n->boosterID == FooterBooster::PushBack) {
            EXPECT_EQ(n->text(), "3");
        } else if (n->boosterID == FooterBooster::BombBall) {
            EXPECT_EQ(n->text(), "2") << "a change of another stock does not redraw it";
        }
    }
}

}  // namespace
