/*
 * Builds the level's booster buttons and ruby label as two HUD blocks. Build reads each block's
 * home from the layout table, makes the plates and button holders, fills a BoosterRow with them
 * and places it once so that it is usable before the real layout arrives. Later placements go
 * through the same row, which moves the holders and plates and leaves what hangs under them alone.
 * The ruby picture is returned for the caller to use as the coins' target.
 */
#include "scenes/items/BoosterFooter.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "chain/level/LevelHudBlocks.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/items/BoosterButton.h"
#include "play/items/BoosterCountBadge.h"
#include "scenes/level/BoosterRow.h"
#include "scenes/shell/UiKit.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/RubyBalanceLabel.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiPalette.h"

namespace BoosterFooter {

namespace {
constexpr int kLayer = UiLayers::kHud;
constexpr Vec3 kBadgeOffset{0.23f, -0.19f};

// The id picks the picture and is given to both the badge and the button component, so the count
// shown and the booster started belong together.
void AddBoosterButton(Object& holder, int boosterID) {
    using LevelHudBlocks::kBoosterButtonSize;
    auto& button = UiKit::RoundButton(holder, "Booster" + std::to_string(boosterID), {},
                                      kBoosterButtonSize, kLayer);
    button.texture = TextureId::Named("booster_" + std::to_string(boosterID));
    button.color = {240, 240, 240};
    Object& badge = UiKit::Group(button.object(), "Number", kBadgeOffset);
    auto& number = badge.AddComponent<BoosterCountBadge>();
    number.boosterID = boosterID;
    number.layer = kLayer;
    auto& booster = button.object().AddComponent<BoosterButton>();
    booster.boosterID = boosterID;
    booster.boosterNumber = &number;
    // The handler keeps a Ref, not a plain reference, and tests it first, so a click does nothing
    // once the booster is gone.
    Ref<BoosterButton> self(booster);
    button.onClick.Subscribe([self] {
        if (!self) return;
        UiSound::Click(self->engine());
        self->OnClick();
    });
}

// The ruby label; the picture is returned, as coins fly into it.
Object& RubyLabel(Scene& scene, const HudLayout::Block& block) {
    Object& root = scene.CreateObject("RubyLabel");
    root.localPosition = block.home;
    // Ties the block to the same table row its home position comes from.
    root.AddComponent<HudBlock>().index = LevelHudBlocks::kRubies;
    auto& pill = UiKit::Shape(root, "Pill", {}, LevelHudBlocks::kRubiesSize, Color(14, 18, 34, 190),
                              0.25f, kLayer);
    pill.outline = 0.025f;
    pill.outlineColor = UiPalette::kPanelEdge;
    auto& ruby = UiKit::Picture(root, "Ruby", {-0.4f, 0.01f}, {0.46f, 0.42f}, "ruby", kLayer);
    Object& amount = UiKit::Group(root, "Rubies", {-0.08f, -0.01f});
    auto& rubies = amount.AddComponent<RubyBalanceLabel>();
    rubies.textSize = 0.3f;
    rubies.color = UiPalette::kText;
    rubies.layer = kLayer;
    return ruby.object();
}
}  // namespace

Parts Build(Scene& scene) {
    using namespace LevelHudBlocks;
    const std::vector<HudLayout::Block> blocks = Blocks();
    Object& root = scene.CreateObject("BoosterFooter");
    auto& row = root.AddComponent<BoosterRow>();
    row.index = kBoosters;
    // A dark plate under each piece keeps the buttons readable over the field.
    size_t pieces = 0;
    // Finds the largest number of pieces in a split. Place switches plates on and off but makes
    // none, so there must be enough for the most divided arrangement.
    for (const auto& split : kBoosterSplits) {
        pieces = std::max(pieces, split.size());
    }
    for (size_t k = 0; k < pieces; ++k) {
        // Sized for one button for now; Place sets the real size and corner radius from the number
        // of buttons on the piece.
        row.plates.emplace_back(&UiKit::Shape(root, "Plate", {}, BoosterPlateSize(1),
                                              Color(14, 18, 34, 170), kBoosterPlateHeight * 0.5f,
                                              kLayer));
    }
    // The layout counts on this many buttons, so adding an id to the list without changing the
    // layout's count stops the build.
    static_assert(std::size(kButtons) == kBoosterButtons);
    for (int i = 0; i < static_cast<int>(std::size(kButtons)); ++i) {
        Object& holder = UiKit::Group(root, "BoosterHolder", {});
        AddBoosterButton(holder, kButtons[i]);
        // The order matters: Place deals the holders out to the pieces from the first to the last.
        row.holders.emplace_back(&holder);
    }
    // Where the row stands until the level's layout is known.
    HudLayout::Placement whole;
    // One piece at the block's home, so Place switches off the plates after the first.
    whole.pieces.push_back({blocks[kBoosters].home});
    row.Place(whole);
    return {&RubyLabel(scene, blocks[kRubies])};
}

}  // namespace BoosterFooter
