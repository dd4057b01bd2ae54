/*
 * Opens the booster shop over an otherwise empty scene and checks what a purchase, a refusal or a
 * close does to the ruby balance, the booster stock, the toast, the open tab and the paused
 * chains. A ShopWorld wipes the preferences, sets the balance, installs the banner hook and the
 * toast, and then shows the dialog. The tests call the dialog's click handler directly and read
 * the outcome from static stores. Those stores outlive a world, which is why a fresh one is built
 * per case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "play/items/BoosterCountBadge.h"
#include "play/items/BoosterShopDialog.h"
#include "scenes/items/ShopTemplate.h"
#include "shell/core/RunState.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Rubies.h"
#include "shell/prefs/Settings.h"
#include "shell/ui/Tabs.h"
#include "shell/ui/UiText.h"

namespace {

// The shop over an empty scene, with fresh stores and a toast.
struct ShopWorld : EngineFixture {
    BoosterShopDialog* shop = nullptr;
    Toast* toast = nullptr;
    int bannerHides = 0;

    // The balance is set after the wipe, so the wipe cannot take it away. The hook and the toast
    // exist before the dialog opens, so a banner hidden by the opening itself is already counted.
    explicit ShopWorld(int rubies) {
        Preferences::DeleteAll();
        Rubies::SetBalance(rubies);
        // The hook captures this, so a ShopWorld must stay where it was built.
        RunState::Of(engine).hooks.hideBigBanner = [this] { ++bannerHides; };
        toast = &scene().CreateObject("Toast").AddComponent<Toast>();
        auto& dialogs = scene().CreateObject("Dialogs").AddComponent<DialogController>();
        ShopTemplate::Register(dialogs);
        dialogs.ShowDialog(DialogSlot::Shop, DialogShow::ReplaceCurrent);
        // The cast gives null when the open dialog is of another type; the first test asserts
        // against that.
        shop = dynamic_cast<BoosterShopDialog*>(dialogs.current.Get());
        engine.Step();
    }
    RunState& run() { return RunState::Of(engine); }
    int Tab() { return shop->object().GetComponentInChildren<Tabs>()->currentTab; }
    static int Stock(int id) { return PlayerRecords::GetBoosterNumber(id); }
};

TEST(Shop, ShortOfRubiesNothingIsBoughtAndTheRubiesTabOpens) {
    ShopWorld w(BoosterShopDialog::BOOSTER_PRICE - 1);
    ASSERT_NE(w.shop, nullptr);
    w.shop->OnBuyBoosterClick(2);
    EXPECT_EQ(Rubies::GetBalance(), BoosterShopDialog::BOOSTER_PRICE - 1);
    // A fresh record already holds two of a booster, so 2 means that nothing was added.
    EXPECT_EQ(ShopWorld::Stock(2), 2);
    EXPECT_EQ(w.toast->CurrentMessage(), "Not enough rubies, please buy more.");
    EXPECT_EQ(w.Tab(), BoosterShopDialog::RUBIES_TAB);
}

TEST(Shop, APackCostsTenRubiesAndAddsItsSize) {
    const int packs[] = {1, 3, 4, 5, 5};
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        // The three spare rubies show that the price is the same for each id: 13 - 10 leaves 3
        // whatever the pack size. For id 1 the stock goes from 2 to 2 + 3 = 5.
        ShopWorld w(BoosterShopDialog::BOOSTER_PRICE + 3);
        w.shop->OnBuyBoosterClick(id);
        EXPECT_EQ(Rubies::GetBalance(), 3);
        EXPECT_EQ(ShopWorld::Stock(id), 2 + packs[id]);
        EXPECT_EQ(w.toast->CurrentMessage(), "Succesful");
        EXPECT_EQ(w.Tab(), BoosterShopDialog::BOOSTERS_TAB);
    }
}

TEST(Shop, TheLastTenRubiesBuyJokersAndEveryJokerCountShowsIt) {
    ShopWorld w(10);
    // This badge lives outside the dialog, so it can follow the purchase only if the shop's change
    // reaches badges it does not own.
    auto& elsewhere = w.scene().CreateObject("FooterCount").AddComponent<BoosterCountBadge>();
    elsewhere.boosterID = 2;
    w.engine.Step();
    w.shop->OnBuyBoosterClick(2);
    EXPECT_EQ(Rubies::GetBalance(), 0);
    EXPECT_EQ(ShopWorld::Stock(2), 6);
    int shown = 0;
    for (BoosterCountBadge* n : w.scene().FindComponents<BoosterCountBadge>()) {
        if (n->boosterID != 2) continue;
        EXPECT_EQ(n->text(), "6");
        ++shown;
    }
    // Counting the matches keeps the loop from passing without having checked a badge.
    EXPECT_EQ(shown, 2) << "the shop's own count and the footer's";
}

TEST(Shop, BoostersWithoutAPackAreNotSold) {
    ShopWorld w(50);
    // The ids lie just below the first pack, just past the last and well beyond it. With 50 rubies
    // the price cannot be the reason for the refusal.
    for (int id : {-1, 5, 9})
        w.shop->OnBuyBoosterClick(id);
    EXPECT_EQ(Rubies::GetBalance(), 50);
    EXPECT_EQ(ShopWorld::Stock(5), 2);
}

TEST(Shop, HidesTheBannerHoldsTheChainsAfterHalfASecondAndFreesThemOnAnyClose) {
    for (bool byBackKey : {false, true}) {
        ShopWorld w(10);
        EXPECT_EQ(w.bannerHides, 1);
        // Stops 0.1 s short of the delay, a margin that also covers the step the constructor
        // already ran. The next 0.15 s goes past it.
        w.engine.RunFor(BoosterShopDialog::PAUSE_DELAY - 0.1f);
        EXPECT_FALSE(w.run().fieldPaused);
        w.engine.RunFor(0.15f);
        EXPECT_TRUE(w.run().fieldPaused);
        if (byBackKey) {
            // The back key is input and needs a step to be handled, while CloseDialog must free
            // the chains at once.
            w.engine.input().BackPressed();
            w.engine.Step();
        } else {
            w.shop->CloseDialog();
        }
        EXPECT_FALSE(w.run().fieldPaused);
    }
}

TEST(Shop, TheRubiesTabSaysWhatWinsPay) {
    // Settings are shared by the whole process: they are cleared first to drop earlier values and
    // again at the end for later tests. The merge comes before the shop opens, so the dialog is
    // built with these numbers.
    Settings::Clear();
    Settings::Merge(R"({"rubies_first_win": 7, "rubies_per_new_star": 3})", "test");
    ShopWorld w(0);
    Object* wins = nullptr;
    std::function<void(Object&)> find = [&](Object& o) {
        if (o.name == "Wins") wins = &o;
        for (Object* child : o.Children())
            find(*child);
    };
    find(w.shop->object());
    ASSERT_NE(wins, nullptr);
    EXPECT_EQ(wins->GetComponent<UiText>()->text,
              "Wins pay too: 7 for a level's first win, 3 for each new star.");
    Settings::Clear();
}

}  // namespace
