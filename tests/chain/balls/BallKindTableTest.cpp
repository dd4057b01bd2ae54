// What each ball kind is and does, as recorded from the code before the kinds became one
// table: the table must give the same answers, row for row.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "chain/balls/BallKind.h"
#include "chain/balls/BallTemplates.h"
#include "chain/level/WaveToken.h"

namespace {

// The recorded tables below are indexed by the numeric value of the kind. Adding or moving a kind
// therefore means changing every string, every array and every column of the contact rows
// together.
constexpr int kKinds = kBallKindCount;

// The special meeting of a fired ball (row) with a chain ball (column): B bomb, G ghost,
// T thunder, U ultimate, F fire, t time bomb, C colour, A arrow, L laser, . none.
constexpr std::array<std::string_view, kKinds> kContacts = {
    "................G.t...", "................G.t...", "................G.t...",
    "................G.t...", "................G.t...", "................G.t...",
    "................G.t...", "................G.t...", "BBBBBBBBBBBBBBBBBBBBBB",
    "................G.t...", "................G.t...", "CCCCCCCCCCCCCCCCGCtCCC",
    "................G.t...", "................G.t...", "FFFFFFFFFFFFFFFFGFFFFF",
    "UUUUUUUUUUUUUUUUGUUUUU", "................G.t...", "TTTTTTTTTTTTTTTTGTTTTT",
    "................G.t...", "LLLLLLLLLLLLLLLLGLtLLL", "AAAAAAAAAAAAAAAAGAtAAA",
    "................G.t...",
};

// One character per kind, in kind order.
constexpr std::string_view kColours = "1111110000000000000000";
constexpr std::string_view kRolls = "1111110101111111110111";
constexpr std::string_view kShadows = "1111110100000000000000";
constexpr std::string_view kCountsWhenFallen = "1111110111011111111110";
constexpr std::string_view kKeptWhenColourLeaves = "0000000110011000000000";
// What the launcher's special requests load (the old request list): 1 the ball in hand,
// 2 every place (the joker), 0 never.
constexpr std::string_view kFirable = "0000000210010011010000";

// Letters for the colours run one ahead of the kind numbers: kind 3 has the letter 4 here, but the
// picture ball_3 below.
constexpr std::array<std::string_view, kKinds> kWaveLetters = {"1", "2", "3", "4", "5", "6", "", "",
                                                               "",  "",  "",  "",  "h", "b", "", "",
                                                               "g", "",  "a", "",  "",  ""};

constexpr std::array<std::string_view, kKinds> kPictures = {"ball_0",        "ball_1",
                                                            "ball_2",        "ball_3",
                                                            "ball_4",        "ball_5",
                                                            "ball_pusher",   "ball_multicolor",
                                                            "ball_bomb",     "",
                                                            "ball_trace",    "",
                                                            "ball_hidden",   "ball_black",
                                                            "ball_fire",     "ball_ultimate",
                                                            "ball_ghost",    "ball_thunder",
                                                            "ball_bombtime", "ball_laser",
                                                            "ball_arrow",    "ball_stone"};

// The switch has no default, so a compiler can warn when a contact is added without a letter. The
// question mark after it occurs in no recorded row, so an unlisted value makes the comparison
// fail.
char ContactCode(BallContact c) {
    switch (c) {
        case BallContact::Bomb:
            return 'B';
        case BallContact::Ghost:
            return 'G';
        case BallContact::Thunder:
            return 'T';
        case BallContact::Ultimate:
            return 'U';
        case BallContact::Fire:
            return 'F';
        case BallContact::TimeBomb:
            return 't';
        case BallContact::Colour:
            return 'C';
        case BallContact::Arrow:
            return 'A';
        case BallContact::Laser:
            return 'L';
        case BallContact::None:
            return '.';
    }
    return '?';
}

// Casts without a range check, which the flags test uses to ask about the values just below and
// just above the real kinds.
BallKind Kind(int k) {
    return static_cast<BallKind>(k);
}

}  // namespace

TEST(BallKindTable, ContactsOfEveryFiredKindWithEveryTouchedKindAreAsRecorded) {
    for (int f = 0; f < kKinds; ++f) {
        std::string row;
        for (int t = 0; t < kKinds; ++t)
            row += ContactCode(ContactBetween(Kind(f), Kind(t)));
        // Comparing a whole row at a time lets a failure show every column that differs for that
        // fired kind.
        EXPECT_EQ(row, kContacts[static_cast<size_t>(f)]) << "fired " << KindInfo(Kind(f)).name;
    }
}

TEST(BallKindTable, EveryKindsFlagsAreAsRecorded) {
    // Takes a pointer to a member, so one lambda reads any yes-or-no column. It walks the table in
    // its stored order, so a row in the wrong place shows up as well as a wrong flag.
    auto flags = [](bool BallKindInfo::*column) {
        std::string out;
        for (const BallKindInfo& info : kBallKinds)
            out += info.*column ? '1' : '0';
        return out;
    };
    EXPECT_EQ(flags(&BallKindInfo::isColour), kColours);
    EXPECT_EQ(flags(&BallKindInfo::rolls), kRolls);
    EXPECT_EQ(flags(&BallKindInfo::castsShadow), kShadows);
    EXPECT_EQ(flags(&BallKindInfo::countsWhenFallen), kCountsWhenFallen);
    EXPECT_EQ(flags(&BallKindInfo::keptWhenColourLeaves), kKeptWhenColourLeaves);
    for (int k = 0; k < kKinds; ++k) {
        // The function must agree with the column, as callers may ask either one.
        EXPECT_EQ(IsNormalColor(Kind(k)), kColours[static_cast<size_t>(k)] == '1') << k;
    }
    // Values outside the table must give a plain no; using them as an index would read past its
    // ends.
    EXPECT_FALSE(IsNormalColor(Kind(-1)));
    EXPECT_FALSE(IsNormalColor(Kind(kKinds)));
}

TEST(BallKindTable, WaveLettersParseToTheirKindAndAreAllowedInLevelFiles) {
    for (int k = 0; k < kKinds; ++k) {
        const BallKindInfo& info = KindInfo(Kind(k));
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.waveLetter, kWaveLetters[static_cast<size_t>(k)]);
        // Kinds without a letter have no token to parse.
        if (info.waveLetter.empty()) continue;
        // The parsed kind is optional, and an empty optional never equals a kind, so a letter that
        // fails to parse fails here too.
        EXPECT_EQ(WaveToken::Parse(info.waveLetter).kind, Kind(k));
        EXPECT_EQ(WaveToken::Problem(info.waveLetter), "");
    }
    EXPECT_FALSE(WaveToken::Parse("x").kind.has_value());
    // An empty token names no kind; in a listed wave it stands for a generated colour.
    EXPECT_FALSE(WaveToken::Parse("").kind.has_value());
}

TEST(BallKindTable, PicturesAreAsRecorded) {
    for (int k = 0; k < kKinds; ++k) {
        const std::string_view name = kPictures[static_cast<size_t>(k)];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(KindInfo(Kind(k)).picture, name);
        // A kind without a picture must give the default texture id and not one looked up under an
        // empty name.
        EXPECT_EQ(BallTemplates::Picture(Kind(k)),
                  name.empty() ? TextureId{} : TextureId::Named(name));
    }
}

TEST(BallKindTable, TheLauncherLoadsTheKindsItWasAskedForBefore) {
    std::string firable;
    for (const BallKindInfo& info : kBallKinds) {
        // Each listed value adds one character. A value not listed here would add none, leaving
        // the string too short to match.
        switch (info.firable) {
            case Firable::No:
                firable += '0';
                break;
            case Firable::InHand:
                firable += '1';
                break;
            case Firable::EveryPlace:
                firable += '2';
                break;
        }
    }
    // The position in the string is the kind's number, so this also catches two kinds that have
    // traded their settings.
    EXPECT_EQ(firable, kFirable);
}

TEST(BallKindTable, TheBotsViewOfEveryKindGivesTheRulesItPlayedBy) {
    for (int k = 0; k < kKinds; ++k) {
        const BallKind kind = Kind(k);
        const BotView view = KindInfo(kind).bot;
        SCOPED_TRACE(std::string(KindInfo(kind).name));
        // Shots pass through pushers only; ghosts and time bombs are the blockers a shot
        // takes out; only the six colours group by colour, and only the joker with anything.
        EXPECT_EQ(view == BotView::PassedThrough, kind == BallKind::Pusher);
        EXPECT_EQ(view == BotView::Blocker, kind == BallKind::Ghost || kind == BallKind::TimeBomb);
        EXPECT_EQ(view == BotView::Colour, IsNormalColor(kind));
        EXPECT_EQ(view == BotView::Joker, kind == BallKind::Joker);
        EXPECT_EQ(view == BotView::Bomb, kind == BallKind::Bomb);
        // Every kind the launcher loads is one the bot knows how to spend.
        if (KindInfo(kind).firable != Firable::No) {
            // A loadable kind whose view is Blocker, Colour or PassedThrough fails here, so making
            // a kind firable also means giving it one of these three views.
            EXPECT_TRUE(view == BotView::Joker || view == BotView::Bomb ||
                        view == BotView::ActsWhereItLands);
        }
    }
}
