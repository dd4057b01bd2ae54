/*
 * Builds the hint cards and the list of tests that tells the first-sight watcher when a card is
 * due. Two static tables hold each card's type, pictures and words, and BuildCard turns an entry
 * into a hidden card under a Guide. The basic cards are always made; the first-use cards and their
 * tests come only on request. A card and its test are tied together by nothing but the
 * Guide::Type, so both sides must name the same one. The tests just read the scene, and each
 * answers whether its subject matters to the player at that moment.
 */
#include "scenes/level/LevelGuides.h"

#include <iterator>
#include <vector>

#include "boss/fight/ThunderPickup.h"
#include "boss/gadget/CountdownBomb.h"
#include "boss/gadget/IceBomb.h"
#include "boss/gadget/LevelClock.h"
#include "boss/gadget/RubyBox.h"
#include "boss/gadget/TimeBonus.h"
#include "boss/gadget/UltimateMeter.h"
#include "chain/level/PlayField.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/items/BombPickUp.h"
#include "play/items/BombRainPickUp.h"
#include "play/items/BoosterButton.h"
#include "play/items/CoinPickUp.h"
#include "play/items/JokerPickUp.h"
#include "play/items/PaintPickUp.h"
#include "play/items/PausePickUp.h"
#include "play/items/PushBackPickUp.h"
#include "play/level/FirstSightGuides.h"
#include "play/level/GuideCard.h"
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
// Places are measured from the middle of the card, which reaches 3.6 to each side. The picture's
// well is 1.5 + 0.4 = 1.9 wide, so it runs from -3.4 to -1.5 and leaves the words, which start at
// -1.3, clear of it.
constexpr Vec3 kPictureAt{-2.45f, 0.2f};
constexpr float kPictureSize = 1.5f;

// One card's content. The character pointers are not owned: the tables fill them with string
// literals, which last for the whole run.
struct Hint {
    Guide::Type type;
    // Drawn on top of each other: a ball and what covers it.
    std::vector<const char*> pictures;
    const char* title;
    const char* text;
};

// The table is made on the first call and kept, so the returned reference stays valid. None of
// these types has a test in FirstUseSightings, and their cards are built whether or not first-use
// cards are wanted.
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

// The cards for what a level may hold besides its balls: shown only where it matters, once.
const std::vector<Hint>& FirstUseHints() {
    using G = Guide::Type;
    // Each type here has its counterpart in FirstUseSightings. When adding a card, add a test
    // there too, or the watcher gets no sighting for it from this code.
    static const std::vector<Hint> kHints = {
        {G::ItemBomb,
         {"item_0"},
         "Bomb bubble",
         "Hit it with a shot and the ball you hold turns into a bomb."},
        {G::ItemPaint,
         {"item_1"},
         "Paint bubble",
         "Hit it with a shot and the ball you hold turns into paint: it recolours the balls "
         "where it lands."},
        {G::ItemJoker,
         {"item_2"},
         "Joker bubble",
         "Hit it with a shot and both your balls turn into jokers, which match any colour."},
        {G::ItemPushBack,
         {"item_4"},
         "Rewind bubble",
         "Hit it with a shot and the chains roll back for a moment."},
        {G::ItemPause,
         {"item_3"},
         "Pause bubble",
         "Hit it with a shot and the chains hold still for a while."},
        {G::ItemBombRain,
         {"item_5"},
         "Bomb rain bubble",
         "Hit it with a shot and bombs rain down on the chains."},
        {G::ItemCoin, {"item_6"}, "Coin bubble", "Hit it with a shot for a shower of coins."},
        {G::ItemThunder,
         {"ball_thunder"},
         "Thunder bubble",
         "Hit it with a shot and the ball you hold turns into a thunder ball. Some bosses fall "
         "only to thunder."},
        {G::BoosterBombRain,
         {"booster_0"},
         "Bomb rain",
         "Tap this booster to rain bombs on the chains. Each use spends one; the shop sells more."},
        {G::BoosterBomb,
         {"booster_1"},
         "Bomb ball",
         "Tap this booster to turn the ball you hold into a bomb that blasts the balls where it "
         "lands."},
        {G::BoosterJokers,
         {"booster_2"},
         "Jokers",
         "Tap this booster to turn your balls into jokers, which match any colour."},
        {G::BoosterPaint,
         {"booster_3"},
         "Paint ball",
         "Tap this booster to turn the ball you hold into paint that recolours the balls where it "
         "lands."},
        {G::BoosterPushBack,
         {"booster_4"},
         "Push back",
         "Tap this booster to roll the chains back, away from the hole."},
        {G::UltimateMeter,
         {"gadget_ultimate_ring", "gadget_ultimate_star_lit"},
         "Ultimate meter",
         "Combos charge it. When it glows, tap it to load the ultimate ball."},
        {G::CountdownBomb,
         {"gadget_bomb"},
         "Countdown bomb",
         "When its count runs out the level ends. Clear the chains before it does!"},
        {G::LevelClock,
         {"gadget_time_bonus"},
         "Against the clock",
         "This level has a clock. Watch it: when it runs out, the level ends."},
        {G::TimeBonus,
         {"gadget_time_bonus"},
         "Time bonus",
         "Hit the hourglass for one to four more seconds on the clock."},
        {G::RubyBox,
         {"gadget_ruby_box"},
         "Ruby box",
         "Shoot into it for 1 to 4 rubies. Your shot flies on through."},
        {G::IceBomb,
         {"gadget_ice_bomb"},
         "Ice bomb",
         "Hit it before its fuse burns down, or it freezes the balls around it."},
    };
    return kHints;
}

// True when at least one T is active, parents included, wherever it stands. The walk has no early
// exit, but once one is found the remaining objects are no longer examined. It serves the meter,
// the countdown bomb and the clock, which concern the player as soon as they exist.
template <class T>
bool Present(const Scene& scene) {
    bool seen = false;
    scene.ForEachComponent<T>([&](T& c) { seen = seen || c.object().ActiveInHierarchy(); });
    return seen;
}

// Stricter than Present: the object must also be inside the play field, so a bubble that is active
// but still outside it does not bring up a card about something the player cannot see yet.
template <class T>
bool OnField(const Scene& scene) {
    bool seen = false;
    scene.ForEachComponent<T>([&](T& c) {
        seen =
            seen || (c.object().ActiveInHierarchy() && PlayField::Contains(c.object().Position()));
    });
    return seen;
}

// By booster id, as the footer has them.
constexpr Guide::Type kBoosterGuides[] = {Guide::Type::BoosterBombRain, Guide::Type::BoosterBomb,
                                          Guide::Type::BoosterJokers, Guide::Type::BoosterPaint,
                                          Guide::Type::BoosterPushBack};

// A button counts only if it has this id, is active with all its parents and accepts use right
// now. A booster that is merely shown in the footer is therefore not explained until tapping it
// would work.
bool BoosterUsable(const Scene& scene, int id) {
    bool usable = false;
    scene.ForEachComponent<BoosterButton>([&](BoosterButton& b) {
        usable = usable || (b.boosterID == id && b.object().ActiveInHierarchy() && b.CanUse(id));
    });
    return usable;
}

// Asks the pickup itself whether its bubble is up, since the component being in the scene does not
// settle that.
bool ThunderBubbleUp(const Scene& scene) {
    bool seen = false;
    scene.ForEachComponent<ThunderPickup>([&](ThunderPickup& p) { seen = seen || p.Bubble(); });
    return seen;
}

// Only the burning state counts, because the card tells the player to hit the bomb before its fuse
// burns down. In any other state that advice would not apply.
bool IceBombShowing(const Scene& scene) {
    bool seen = false;
    scene.ForEachComponent<IceBomb>(
        [&](IceBomb& b) { seen = seen || b.GetState() == IceBomb::State::Burning; });
    return seen;
}

std::vector<FirstSightGuides::Sighting> FirstUseSightings() {
    using G = Guide::Type;
    using S = FirstSightGuides::Sighting;
    // Each test suits its subject: bubbles, time bonuses and ruby boxes must be on the field,
    // level-wide gadgets need only be active, and the thunder bubble and ice bomb are asked for
    // their own state.
    std::vector<S> out = {
        {G::ItemBomb, OnField<BombPickUp>},
        {G::ItemPaint, OnField<PaintPickUp>},
        {G::ItemJoker, OnField<JokerPickUp>},
        {G::ItemPushBack, OnField<PushBackPickUp>},
        {G::ItemPause, OnField<PausePickUp>},
        {G::ItemBombRain, OnField<BombRainPickUp>},
        {G::ItemCoin, OnField<CoinPickUp>},
        {G::ItemThunder, ThunderBubbleUp},
        {G::UltimateMeter, Present<UltimateMeter>},
        {G::CountdownBomb, Present<CountdownBomb>},
        {G::LevelClock, Present<LevelClock>},
        {G::TimeBonus, OnField<TimeBonus>},
        {G::RubyBox, OnField<RubyBox>},
        {G::IceBomb, IceBombShowing},
    };
    // In footer order: each waits until the ones before it have been read.
    for (int id = 0; id < static_cast<int>(std::size(kBoosterGuides)); ++id) {
        // The id is captured by value because the test is called long after this loop has ended.
        // For id 2, the jokers, the guides of ids 0 and 1 must be done before the button is even
        // looked at; for id 0 the inner loop is empty and only usability decides. An earlier
        // booster whose card has not been read thus holds back all later ones.
        auto inView = [id](const Scene& scene) {
            for (int k = 0; k < id; ++k) {
                if (!Guide::IsDone(kBoosterGuides[k])) return false;
            }
            return BoosterUsable(scene, id);
        };
        out.push_back({kBoosterGuides[id], inView, true});
    }
    return out;
}

// Makes two levels of objects: a holder with the Guide, which stays active, and under it the
// content with the GuideCard, which is what gets shown and hidden. Guide and card point at each
// other with plain pointers, which works because both belong to the holder's subtree.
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
    // At 40 by 40 the dimming shape reaches far past the field's edge, so no strip at the side is
    // left open to taps.
    dim.blocksPointer = true;
    Object& panel = DialogPanel::Card(content, kCardSize);
    DialogPanel::Well(panel, kPictureAt, {kPictureSize + 0.4f, kPictureSize + 0.4f});
    // All pictures share one place, size and layer, so an entry must list them from back to front,
    // as the ice card does with the ball first and its ice second.
    for (const char* picture : hint.pictures) {
        UiKit::Picture(panel, "Picture", kPictureAt, {kPictureSize, kPictureSize}, picture, kLayer);
    }
    UiKit::Label(panel, "Title", {-1.3f, 1.2f}, hint.title, 0.42f, UiPalette::kGold, kLayer,
                 TextAlign::Left);
    UiText& text = UiKit::Label(panel, "Text", {-1.3f, 0.12f}, hint.text, 0.25f, UiPalette::kText,
                                kLayer, TextAlign::Left);
    // Starting at -1.3, a line of 4.6 ends at 3.3, just inside the card's right edge at 3.6.
    text.maxWidth = 4.6f;
    UiButton& ok =
        UiKit::MainButton(panel, "GotIt", {2.2f, -1.15f}, {2.0f, 0.72f}, "Got it", kLayer);
    // The button holds a Ref, not the card itself, so a click that arrives after the card is gone
    // is ignored.
    Ref<GuideCard> self(card);
    DialogPanel::OnClick(ok, [self] {
        if (self) self->Close();
    });
    // Done last, and only to the content: the Guide on the holder remains active and can bring the
    // card up later.
    content.SetActive(false);
}
}  // namespace

void Build(Scene& scene, bool firstUse) {
    for (const Hint& hint : Hints()) {
        BuildCard(scene, hint);
    }
    // The watcher is created in both cases; without first use it simply gets no sightings from
    // here.
    auto& watcher = scene.CreateObject("FirstSightGuides").AddComponent<FirstSightGuides>();
    if (!firstUse) return;
    for (const Hint& hint : FirstUseHints()) {
        BuildCard(scene, hint);
    }
    // Handed over after the cards are built, so each type in the list already has a card to show.
    watcher.sightings = FirstUseSightings();
}

}  // namespace LevelGuides
