#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Ball kinds. The numeric order is fixed: values index the template and material tables.
enum class BallKind {
    Red = 0,
    Yellow = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
    Pusher = 6,
    Joker = 7,
    Bomb = 8,
    MarkedToExplode = 9,
    Guide = 10,
    ColourChanger = 11,
    Hidden = 12,
    Black = 13,
    Fire = 14,
    Ultimate = 15,
    Ghost = 16,
    Thunder = 17,
    TimeBomb = 18,
    Laser = 19,
    Arrow = 20,
    Stone = 21,
};
inline constexpr int kBallKindCount = 22;

// Where a ball is in its life.
enum class BallStatus {
    Preparing = 0,
    Joining = 1,
    Moving = 2,
    Flying = 3,
    Exploding = 4,
    Destroyed = 5
};

inline constexpr int kColorCount = 6;

// The special meeting of a fired ball with a chain ball. A fired kind and a touched kind may
// each bring one; when both do, the one listed first wins.
enum class BallContact : uint8_t {
    Bomb,
    Ghost,
    Thunder,
    Ultimate,
    Fire,
    TimeBomb,
    Colour,
    Arrow,
    Laser,
    None
};
inline constexpr int kBallContactCount = static_cast<int>(BallContact::None);

// How the level makes a ball of the kind: from one of the six colour templates, from the
// kind's own template (a plain ball, or a pusher), from a random one of the colour-changer
// templates, as the guide ball (one template per path count), or not at all (a state of a
// chain ball, never made as such).
enum class BallBody : uint8_t { Colour, Plain, Pusher, PerColour, Guide, None };

// Whether the launcher can be asked to load the kind as a special ball, and into which of its
// places: the ball in hand, or every waiting ball.
enum class Firable : uint8_t { No, InHand, EveryPlace };

// What the bot plans with when it fires the kind or aims at it in a chain: a colour that
// groups, a joker that groups with its neighbours, a bomb (wasted on a blocker), another
// special that acts where it lands, a blocker a shot takes out, a pusher shots pass through,
// or a chain ball that only sits there.
enum class BotView : uint8_t {
    Colour,
    Joker,
    Bomb,
    ActsWhereItLands,
    Blocker,
    PassedThrough,
    Sits
};

// Everything that differs from one ball kind to another and is data, not behaviour.
struct BallKindInfo {
    BallKind kind;
    std::string_view name;
    // Its token in a level's wave lists; empty when waves cannot list it.
    std::string_view waveLetter;
    // Its picture; empty when the picture depends on the ball (a colour changer's colour).
    std::string_view picture;
    BallBody body;
    // The meeting it brings as the fired ball, and as the chain ball touched.
    BallContact fired;
    BallContact touched;
    // One of the six colours that match each other.
    bool isColour;
    // Turns as it moves along the path.
    bool rolls;
    bool castsShadow;
    // Reaching the hole counts against the player.
    bool countsWhenFallen;
    // The launcher keeps it waiting even when no ball of its colour is left on the field.
    bool keptWhenColourLeaves;
    Firable firable;
    BotView bot;
};

// One row per kind, in the enum's order.
inline constexpr std::array<BallKindInfo, kBallKindCount> kBallKinds{{
    // kind, name, wave letter, picture, body, fired, touched,
    // isColour, rolls, castsShadow, countsWhenFallen, keptWhenColourLeaves, firable, bot
    {BallKind::Red, "Red", "1", "ball_0", BallBody::Colour, BallContact::None, BallContact::None,
     true, true, true, true, false, Firable::No, BotView::Colour},
    {BallKind::Yellow, "Yellow", "2", "ball_1", BallBody::Colour, BallContact::None,
     BallContact::None, true, true, true, true, false, Firable::No, BotView::Colour},
    {BallKind::Green, "Green", "3", "ball_2", BallBody::Colour, BallContact::None,
     BallContact::None, true, true, true, true, false, Firable::No, BotView::Colour},
    {BallKind::Blue, "Blue", "4", "ball_3", BallBody::Colour, BallContact::None, BallContact::None,
     true, true, true, true, false, Firable::No, BotView::Colour},
    {BallKind::Purple, "Purple", "5", "ball_4", BallBody::Colour, BallContact::None,
     BallContact::None, true, true, true, true, false, Firable::No, BotView::Colour},
    {BallKind::Orange, "Orange", "6", "ball_5", BallBody::Colour, BallContact::None,
     BallContact::None, true, true, true, true, false, Firable::No, BotView::Colour},
    {BallKind::Pusher, "Pusher", "", "ball_pusher", BallBody::Pusher, BallContact::None,
     BallContact::None, false, false, false, false, false, Firable::No, BotView::PassedThrough},
    {BallKind::Joker, "Joker", "", "ball_multicolor", BallBody::Plain, BallContact::None,
     BallContact::None, false, true, true, true, true, Firable::EveryPlace, BotView::Joker},
    {BallKind::Bomb, "Bomb", "", "ball_bomb", BallBody::Plain, BallContact::Bomb, BallContact::None,
     false, false, false, true, true, Firable::InHand, BotView::Bomb},
    {BallKind::MarkedToExplode, "MarkedToExplode", "", "", BallBody::None, BallContact::None,
     BallContact::None, false, true, false, true, false, Firable::No, BotView::Sits},
    {BallKind::Guide, "Guide", "", "ball_trace", BallBody::Guide, BallContact::None,
     BallContact::None, false, true, false, false, false, Firable::No, BotView::Sits},
    {BallKind::ColourChanger, "ColourChanger", "", "", BallBody::PerColour, BallContact::Colour,
     BallContact::None, false, true, false, true, true, Firable::InHand, BotView::ActsWhereItLands},
    {BallKind::Hidden, "Hidden", "h", "ball_hidden", BallBody::Plain, BallContact::None,
     BallContact::None, false, true, false, true, true, Firable::No, BotView::Sits},
    {BallKind::Black, "Black", "b", "ball_black", BallBody::Plain, BallContact::None,
     BallContact::None, false, true, false, true, false, Firable::No, BotView::Sits},
    {BallKind::Fire, "Fire", "", "ball_fire", BallBody::Plain, BallContact::Fire, BallContact::None,
     false, true, false, true, false, Firable::InHand, BotView::ActsWhereItLands},
    {BallKind::Ultimate, "Ultimate", "", "ball_ultimate", BallBody::Plain, BallContact::Ultimate,
     BallContact::None, false, true, false, true, false, Firable::InHand,
     BotView::ActsWhereItLands},
    {BallKind::Ghost, "Ghost", "g", "ball_ghost", BallBody::Plain, BallContact::None,
     BallContact::Ghost, false, true, false, true, false, Firable::No, BotView::Blocker},
    {BallKind::Thunder, "Thunder", "", "ball_thunder", BallBody::Plain, BallContact::Thunder,
     BallContact::None, false, true, false, true, false, Firable::InHand,
     BotView::ActsWhereItLands},
    {BallKind::TimeBomb, "TimeBomb", "a", "ball_bombtime", BallBody::Plain, BallContact::None,
     BallContact::TimeBomb, false, false, false, true, false, Firable::No, BotView::Blocker},
    {BallKind::Laser, "Laser", "", "ball_laser", BallBody::Plain, BallContact::Laser,
     BallContact::None, false, true, false, true, false, Firable::No, BotView::ActsWhereItLands},
    {BallKind::Arrow, "Arrow", "", "ball_arrow", BallBody::Plain, BallContact::Arrow,
     BallContact::None, false, true, false, true, false, Firable::No, BotView::ActsWhereItLands},
    {BallKind::Stone, "Stone", "", "ball_stone", BallBody::Plain, BallContact::None,
     BallContact::None, false, true, false, false, false, Firable::No, BotView::Sits},
}};

constexpr bool RowsInKindOrder() {
    for (size_t i = 0; i < kBallKinds.size(); ++i) {
        if (static_cast<size_t>(kBallKinds[i].kind) != i) return false;
    }
    return true;
}
static_assert(RowsInKindOrder(), "every row of kBallKinds sits at its kind's value");

constexpr const BallKindInfo& KindInfo(BallKind k) {
    return kBallKinds[static_cast<size_t>(k)];
}

// The special meeting of a fired ball of kind `fired` with a chain ball of kind `touched`.
constexpr BallContact ContactBetween(BallKind fired, BallKind touched) {
    const BallContact a = KindInfo(fired).fired, b = KindInfo(touched).touched;
    return a < b ? a : b;
}

// Only the six colours match each other. Any value is safe to ask about.
inline constexpr bool IsNormalColor(BallKind kind) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < kBallKindCount && KindInfo(kind).isColour;
}
inline constexpr BallKind ColorKind(int colorNumber) {
    return static_cast<BallKind>(colorNumber);
}
