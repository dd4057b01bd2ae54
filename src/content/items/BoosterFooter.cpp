#include "content/items/BoosterFooter.h"

#include <iterator>
#include <string>

#include "content/level/TrackAvoidance.h"
#include "content/scenes/UiKit.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/BoosterNumber.h"
#include "play/FooterBooster.h"
#include "shell/CurrencyBallance.h"
#include "shell/UiButton.h"
#include "shell/UiImage.h"
#include "shell/UiPalette.h"
#include "shell/UiSound.h"

namespace BoosterFooter {

namespace {
constexpr int kLayer = UiLayers::kHud;
// Design-area places, like the rest of the level's HUD.
// The row as it stands at the right; it may slide along the edge to the left or the middle.
constexpr Vec3 kRowRight{5.24f, -2.72f};
constexpr float kSpacing = 0.74f;
constexpr float kButtonSize = 0.64f;
constexpr Vec3 kBadgeOffset{0.23f, -0.19f};
constexpr Vec3 kRubyPill{4.18f, 2.86f};

void BoosterButton(Object& row, int boosterID, Vec3 at) {
    auto& button =
        UiKit::RoundButton(row, "Booster" + std::to_string(boosterID), at, kButtonSize, kLayer);
    button.texture = TextureId::Named("booster_" + std::to_string(boosterID));
    button.color = {240, 240, 240};
    Object& badge = UiKit::Group(button.object(), "Number", kBadgeOffset);
    auto& number = badge.AddComponent<BoosterNumber>();
    number.boosterID = boosterID;
    number.layer = kLayer;
    auto& booster = button.object().AddComponent<FooterBooster>();
    booster.boosterID = boosterID;
    booster.boosterNumber = &number;
    Ref<FooterBooster> self(booster);
    button.onClick.Subscribe([self] {
        UiSound::Click();
        if (self) self->OnClick();
    });
}

// The ruby label; the picture is returned, as coins fly into it.
Object& RubyLabel(Scene& scene) {
    Object& root = scene.CreateObject("RubyLabel");
    root.localPosition = kRubyPill;
    auto& pill =
        UiKit::Shape(root, "Pill", {}, {1.36f, 0.5f}, Color(14, 18, 34, 190), 0.25f, kLayer);
    pill.outline = 0.025f;
    pill.outlineColor = UiPalette::kPanelEdge;
    auto& ruby = UiKit::Picture(root, "Ruby", {-0.4f, 0.01f}, {0.46f, 0.42f}, "ruby", kLayer);
    Object& amount = UiKit::Group(root, "Rubies", {-0.08f, -0.01f});
    auto& rubies = amount.AddComponent<CurrencyBallance>();
    rubies.textSize = 0.3f;
    rubies.color = UiPalette::kText;
    rubies.layer = kLayer;
    return ruby.object();
}
}  // namespace

Parts Build(Scene& scene) {
    Object& row = scene.CreateObject("BoosterFooter");
    const int count = static_cast<int>(std::size(kButtons));
    const float left = kRowRight.x - kSpacing * static_cast<float>(count - 1);
    auto& placement = row.AddComponent<TrackAvoidance>();
    // The row and everything below it to the screen's edge.
    const float rowHalf = (kRowRight.x - left + kButtonSize) * 0.5f + 0.1f;
    const float rowTop = kRowRight.y + kButtonSize * 0.5f + 0.1f;
    placement.centre = {(left + kRowRight.x) * 0.5f, rowTop - 1.2f};
    placement.halfSize = {rowHalf, 1.2f};
    placement.offsets = {{0, 0}, {-2 * placement.centre.x, 0}, {-placement.centre.x, 0}};
    // A dark plate keeps the row readable over the track beneath it.
    UiKit::Shape(row, "Plate", {(left + kRowRight.x) * 0.5f, kRowRight.y},
                 {kSpacing * static_cast<float>(count) + 0.06f, kButtonSize + 0.16f},
                 Color(14, 18, 34, 170), (kButtonSize + 0.16f) * 0.5f, kLayer);
    for (int i = 0; i < count; ++i) {
        BoosterButton(row, kButtons[i], {left + kSpacing * static_cast<float>(i), kRowRight.y});
    }
    return {&RubyLabel(scene)};
}

}  // namespace BoosterFooter
