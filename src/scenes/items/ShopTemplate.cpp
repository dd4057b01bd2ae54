/*
 * Builds the booster shop: a card with a balance, two tabs, their contents and a close button.
 * Register gives the controller the Build function, which adds the shop and tab components to the
 * dialog's root and then the parts that refer to them. Clicks go back to those components through
 * Refs that are tested first. Tabs ties a button, its gold mark and its content together by their
 * position in three lists, so these must be filled in the same order.
 */
#include "scenes/items/ShopTemplate.h"

#include <string>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/items/BoosterCountBadge.h"
#include "play/items/BoosterShopDialog.h"
#include "scenes/dialogs/DialogPanel.h"
#include "scenes/shell/UiKit.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "services/ads/MapRubyVideoButton.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/WinRecord.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/RubyBalanceLabel.h"
#include "shell/ui/Tabs.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace ShopTemplate {

namespace {
constexpr int kLayer = UiLayers::kDialog;
constexpr Vec3 kCardSize{8.0f, 5.4f, 0};
constexpr float kTabsY = 1.6f;
constexpr float kTileSpacing = 1.52f;
constexpr Vec3 kTileSize{1.38f, 2.45f, 0};
constexpr float kTilesY = -0.22f;

// The words on a booster's tile; the table is indexed by booster id, so its order must follow the
// ids.
struct Pack {
    const char* name;
    const char* blurb;
};
// By booster id; the pack sizes are the dialog's.
constexpr Pack kPacks[] = {
    {"Bomb Rain", "bombs fall"}, {"Bomb", "blasts balls"},     {"Rainbow", "fits any colour"},
    {"Paint", "recolours"},      {"Rewind", "chains go back"},
};

// One booster's tile: picture, stock, name, pack size and buy button, with the same id used for
// each, so what is shown is what is bought.
void Tile(Object& content, BoosterShopDialog& shop, int boosterID, Vec3 at) {
    using namespace UiPalette;
    const std::string id = std::to_string(boosterID);
    Object& tile = UiKit::Group(content, "Pack" + id, at);
    UiKit::Shape(tile, "Well", {}, kTileSize, Color(255, 255, 255, 16), 0.24f, kLayer);
    UiKit::Picture(tile, "Icon", {0, 0.66f}, {0.92f, 0.92f}, ("booster_" + id).c_str(), kLayer);
    Object& badge = UiKit::Group(tile, "Stock", {0.36f, 0.34f});
    auto& stock = badge.AddComponent<BoosterCountBadge>();
    stock.boosterID = boosterID;
    stock.layer = kLayer;
    UiKit::Label(tile, "Name", {0, 0.0f}, kPacks[boosterID].name, 0.22f, kText, kLayer);
    UiKit::Label(tile, "Blurb", {0, -0.27f}, kPacks[boosterID].blurb, 0.16f, kTextDim, kLayer);
    const int pack = BoosterShopDialog::BOOSTER_NUMBERS[static_cast<size_t>(boosterID)];
    UiKit::Label(tile, "Pack", {0, -0.55f}, "x" + std::to_string(pack), 0.28f, kGold, kLayer)
        .shadow = true;
    // The label's leading spaces leave room for the ruby picture placed on the button's left side.
    UiButton& buy =
        UiKit::MainButton(tile, "Buy", {0, -0.95f}, {1.14f, 0.46f},
                          "  " + std::to_string(BoosterShopDialog::BOOSTER_PRICE), kLayer);
    UiKit::Picture(buy.object(), "Ruby", {-0.26f, 0.01f}, {0.26f, 0.24f}, "ruby", kLayer);
    Ref<BoosterShopDialog> self(shop);
    DialogPanel::OnClick(buy, [self, boosterID] {
        // A click counts only while the dialog is showing, so a press outside that time buys
        // nothing.
        if (self && self->IsShowing()) self->OnBuyBoosterClick(boosterID);
    });
}

Object& BoostersTab(Object& card, BoosterShopDialog& shop) {
    Object& content = UiKit::Group(card, "Boosters", {});
    // The dialog's pack list decides how many tiles there are, so kPacks needs an entry for each
    // of its ids.
    const int packs = static_cast<int>(BoosterShopDialog::BOOSTER_NUMBERS.size());
    // Centres the row on the card: with five packs left is -1.52 * 4 * 0.5 = -3.04 and the last
    // tile stands at 3.04. Tiles are 1.38 wide, which leaves a gap of 0.14.
    const float left = -kTileSpacing * static_cast<float>(packs - 1) * 0.5f;
    for (int id = 0; id < packs; ++id) {
        Tile(content, shop, id, {left + kTileSpacing * static_cast<float>(id), kTilesY});
    }
    return content;
}

// The video that pays rubies: the level's ruby-video button when the scene has one, else a
// button of the shop's own (on the map).
void WatchVideo(UiButton& watch) {
    // Decided once, when the shop is built; own stays empty if the level's button is found.
    const bool levelButton = watch.scene().FindComponent<LevelRubyVideoButton>() != nullptr;
    Ref<MapRubyVideoButton> own;
    if (!levelButton) own = &watch.object().AddComponent<MapRubyVideoButton>();
    Ref<UiButton> button(watch);
    DialogPanel::OnClick(watch, [own, button] {
        if (!button) return;
        UiSound::Click(button->engine());
        // May run long after the click, when the video ends, so the button is tested again before
        // its scene is used.
        auto sayNoVideo = [button] {
            if (Toast* toast = button ? Toast::In(button->scene()) : nullptr) {
                toast->ShowMessage(ShopMessages::kNoVideo, ShopMessages::kSeconds);
            }
        };
        // Covers a video that was started but could not be shown; other endings give no message
        // here.
        auto onEnded = [sayNoVideo](VideoEnd end) {
            if (end == VideoEnd::FailedToShow) sayNoVideo();
        };
        bool started = false;
        // The level's button is looked up afresh at each click and comes before the shop's own. If
        // neither is there, started stays false and the player gets the message.
        if (auto* level = button->scene().FindComponent<LevelRubyVideoButton>()) {
            started = level->OnClick(onEnded);
        } else if (MapRubyVideoButton* map = own.Get()) {
            started = map->OnClick(onEnded);
        }
        if (!started) sayNoVideo();
    });
}

Object& RubiesTab(Object& card) {
    using namespace UiPalette;
    Object& content = UiKit::Group(card, "Rubies", {});
    UiKit::Shape(content, "Well", {0, kTilesY}, {7.3f, kTileSize.y}, Color(255, 255, 255, 16),
                 0.24f, kLayer);
    UiKit::Picture(content, "Ruby", {-2.3f, kTilesY}, {1.5f, 1.36f}, "ruby", kLayer);
    UiKit::Label(content, "Title", {-1.1f, 0.75f}, "Free rubies", 0.38f, kGold, kLayer,
                 TextAlign::Left)
        .shadow = true;
    auto& text =
        UiKit::Label(content, "Text", {-1.1f, 0.2f}, "Watch a short video and rubies are yours.",
                     0.24f, kText, kLayer, TextAlign::Left);
    text.maxWidth = 4.2f;
    // Short of rubies, the player learns that playing well pays as well.
    const std::string wins = "Wins pay too: " + std::to_string(WinRecord::FirstWinRubies()) +
                             " for a level's first win, " +
                             std::to_string(WinRecord::NewStarRubies()) + " for each new star.";
    // The amounts come from WinRecord, so the text follows the rewards if they change.
    auto& winsText = UiKit::Label(content, "Wins", {-1.1f, -0.36f}, wins, 0.18f, kTextDim, kLayer,
                                  TextAlign::Left);
    winsText.maxWidth = 4.2f;
    UiButton& watch =
        UiKit::MainButton(content, "Watch", {0.9f, -1.0f}, {2.6f, 0.62f}, "Watch video", kLayer);
    WatchVideo(watch);
    // Starts hidden, to match AddTabs, which shows only the first tab's mark.
    content.SetActive(false);
    return content;
}

void AddTabs(Object& card, Tabs& tabs) {
    const char* names[] = {"Boosters", "Rubies"};
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{(i == 0 ? -1.3f : 1.3f), kTabsY};
        // The mark is 0.14 wider and 0.12 taller than the tab button, so it reaches 0.07 past it
        // at the sides and 0.06 above and below.
        UiImage& mark = UiKit::Shape(card, std::string(names[i]) + "Chosen", at, {2.5f, 0.66f},
                                     UiPalette::kGold, 0.33f, kLayer);
        mark.object().SetActive(i == 0);
        UiButton& tab = UiKit::PlainButton(card, std::string(names[i]) + "Tab", at, {2.36f, 0.54f},
                                           names[i], kLayer);
        Ref<Tabs> self(tabs);
        DialogPanel::OnClick(tab, [self, i] {
            // The index passed on is the tab's place in the lists, 0 for Boosters and 1 for
            // Rubies.
            if (self) self->TabChanged(i);
        });
        tabs.tabButtons.emplace_back(&tab.object());
        tabs.selectedTabs.emplace_back(&mark.object());
    }
}

// Sits inside the card's top right corner, at x = 4.0 - 1.0 = 3.0 and y = 2.7 - 0.5 = 2.2, and so
// stays there if kCardSize changes.
void Balance(Object& card) {
    Object& pill =
        UiKit::Group(card, "Balance", {kCardSize.x * 0.5f - 1.0f, kCardSize.y * 0.5f - 0.5f});
    UiKit::Shape(pill, "Pill", {}, {1.4f, 0.5f}, UiPalette::kDeep, 0.25f, kLayer);
    UiKit::Picture(pill, "Ruby", {-0.42f, 0.01f}, {0.42f, 0.38f}, "ruby", kLayer);
    Object& amount = UiKit::Group(pill, "Amount", {-0.14f, -0.01f});
    auto& rubies = amount.AddComponent<RubyBalanceLabel>();
    rubies.textSize = 0.28f;
    rubies.color = UiPalette::kText;
    rubies.layer = kLayer;
}

void Build(Object& root) {
    auto& shop = root.AddComponent<BoosterShopDialog>();
    auto& tabs = root.AddComponent<Tabs>();
    Object& card = DialogPanel::Card(root, kCardSize);
    shop.title = &DialogPanel::Ribbon(card, kCardSize.y, 3.0f, "Shop", UiPalette::kGold).object();
    Balance(card);
    AddTabs(card, tabs);
    // Contents go in the order of the names in AddTabs; swapping these two lines would open the
    // wrong content for a tab.
    tabs.tabContents.emplace_back(&BoostersTab(card, shop));
    tabs.tabContents.emplace_back(&RubiesTab(card));
    UiButton& close = UiKit::PlainButton(card, "Close", {0, -2.08f}, {2.0f, 0.6f}, "Close", kLayer);
    Ref<BoosterShopDialog> self(shop);
    DialogPanel::OnClick(close, [self] {
        if (self) self->CloseDialog();
    });
}
}  // namespace

void Register(DialogController& dialogs) {
    dialogs.Register(DialogSlot::Shop, {"ShopDialog", Build});
}

}  // namespace ShopTemplate
