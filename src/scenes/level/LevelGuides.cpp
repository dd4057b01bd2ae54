#include "scenes/level/LevelGuides.h"

#include <vector>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/GuideCard.h"
#include "play/level/SpecialBallGuides.h"
#include "scenes/dialogs/DialogPanel.h"
#include "scenes/shell/UiKit.h"
#include "shell/guides/Guide.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace LevelGuides {

namespace {
constexpr int kLayer = UiLayers::kDialog;
constexpr Vec3 kCardSize{7.2f, 3.4f};
constexpr Vec3 kPictureAt{-2.45f, 0.2f};
constexpr float kPictureSize = 1.5f;

struct Hint {
    Guide::Type type;
    // Drawn on top of each other: a ball and what covers it.
    std::vector<const char*> pictures;
    const char* title;
    const char* text;
};

const std::vector<Hint>& Hints() {
    using G = Guide::Type;
    static const std::vector<Hint> kHints = {
        {G::TipSkipBall,
         {"launcher"},
         "Skip a colour",
         "No use for the ball you hold? Shoot it into an empty spot: it flies off the field and "
         "the next one comes up."},
        {G::TipSwitchBalls,
         {"launcher"},
         "Swap your balls",
         "Tap the launcher to swap the ball you hold with the next one."},
        {G::Pusher,
         {"ball_pusher"},
         "Pusher",
         "It closes every wave and drives the chain on. Shots pass through it. Clear the balls "
         "in front of it and it bursts for 10000 points."},
        {G::Hidden,
         {"ball_hidden"},
         "Hidden ball",
         "Its colour shows when a group next to it explodes. Until then it matches only other "
         "hidden balls."},
        {G::Black, {"ball_black"}, "Black ball", "It groups only with other black balls."},
        {G::Ghost,
         {"ball_ghost"},
         "Ghost ball",
         "It never joins a group. Hit it with any ball but a bomb and both vanish."},
        {G::Stone,
         {"ball_stone"},
         "Stone",
         "It never explodes and stops bombs and fire. It does not count when it falls into the "
         "hole."},
        {G::TimeBomb,
         {"ball_bombtime"},
         "Time bomb",
         "Hit it with a colour ball and both vanish before it goes off."},
        {G::Ice,
         {"ball_2", "ice_2"},
         "Ice",
         "Every hit, or a group exploding next to it, cracks one layer. Only a ball free of ice "
         "explodes with its group."},
    };
    return kHints;
}

void BuildCard(Scene& scene, const Hint& hint) {
    Object& holder = scene.CreateObject("Guide");
    auto& guide = holder.AddComponent<Guide>();
    guide.type = hint.type;
    Object& content = scene.CreateObject("GuideCard", &holder);
    auto& card = content.AddComponent<GuideCard>();
    card.guide = &guide;
    guide.content = &content;

    // The dimmed field catches every tap, so nothing under the card is pressed or fired at.
    UiImage& dim = UiKit::Shape(content, "Dim", {}, {40, 40}, Color(4, 8, 16, 150), 0,
                                UiLayers::kDialogOverlay);
    dim.blocksPointer = true;
    Object& panel = DialogPanel::Card(content, kCardSize);
    DialogPanel::Well(panel, kPictureAt, {kPictureSize + 0.4f, kPictureSize + 0.4f});
    for (const char* picture : hint.pictures) {
        UiKit::Picture(panel, "Picture", kPictureAt, {kPictureSize, kPictureSize}, picture, kLayer);
    }
    UiKit::Label(panel, "Title", {-1.3f, 1.2f}, hint.title, 0.42f, UiPalette::kGold, kLayer,
                 TextAlign::Left);
    UiText& text = UiKit::Label(panel, "Text", {-1.3f, 0.12f}, hint.text, 0.25f, UiPalette::kText,
                                kLayer, TextAlign::Left);
    text.maxWidth = 4.6f;
    UiButton& ok =
        UiKit::MainButton(panel, "GotIt", {2.2f, -1.15f}, {2.0f, 0.72f}, "Got it", kLayer);
    Ref<GuideCard> self(card);
    DialogPanel::OnClick(ok, [self] {
        if (self) self->Close();
    });
    content.SetActive(false);
}
}  // namespace

void Build(Scene& scene) {
    for (const Hint& hint : Hints()) {
        BuildCard(scene, hint);
    }
    scene.CreateObject("SpecialBallGuides").AddComponent<SpecialBallGuides>();
}

}  // namespace LevelGuides
