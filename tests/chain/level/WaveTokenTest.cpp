/*
 * Checks the text form of a wave's balls in three steps: splitting a list into tokens, parsing one
 * token into kind, any-colour flag and ice layers, and describing what is wrong with a token.
 * Parsing never reports a fault, so bad tokens are told apart by the problem text alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chain/level/WaveToken.h"

TEST(WaveTokenSplit, KeepsEmptyTokensBetweenAdjacentSeparators) {
    struct Case {
        std::string list;
        std::vector<std::string> tokens;
    };
    // Separators at either end add nothing, but two in a row leave an empty token between them:
    // "b\t\ng" gives "b", "", "g".
    const std::vector<Case> cases = {
        {"1 2  3", {"1", "2", "", "3"}},
        {"  h b\t\ng \n", {"h", "b", "", "g"}},
        {"4i1", {"4i1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaveToken::Split(c.list), c.tokens) << c.list;
}

TEST(WaveTokenParse, ReadsKindAnyColourAndIce) {
    struct Case {
        std::string token;
        std::optional<BallKind> kind;
        bool anyColor;
        int ice;
    };
    // An ice mark changes how a digit is read: "4" is Blue, but "4i1" has no kind and one layer.
    // "ni2" keeps its any-colour flag and gains two.
    const std::vector<Case> cases = {
        {"1", BallKind::Red, false, 0},      {"4", BallKind::Blue, false, 0},
        {"6", BallKind::Orange, false, 0},   {"h", BallKind::Hidden, false, 0},
        {"b", BallKind::Black, false, 0},    {"g", BallKind::Ghost, false, 0},
        {"a", BallKind::TimeBomb, false, 0}, {"n", std::nullopt, true, 0},
        {"ni2", std::nullopt, true, 2},      {"4i1", std::nullopt, false, 1},
        {"", std::nullopt, false, 0},        {"7", std::nullopt, false, 0},
        {"i3", std::nullopt, false, 3},
    };
    for (const auto& c : cases) {
        WaveToken t = WaveToken::Parse(c.token);
        EXPECT_EQ(t.kind, c.kind) << '"' << c.token << '"';
        EXPECT_EQ(t.anyColor, c.anyColor) << '"' << c.token << '"';
        EXPECT_EQ(t.iceLayer, c.ice) << '"' << c.token << '"';
    }
}

TEST(WaveTokenProblem, AcceptsTheAlphabetAndRejectsBadIceMarks) {
    // An empty problem text means accepted. That includes "" and "9", although neither names a
    // colour from 1 to 6.
    for (std::string good : {"", "1", "6", "h", "b", "g", "a", "n", "ni2", "4i1", "i4", "9"}) {
        EXPECT_EQ(WaveToken::Problem(good), "") << '"' << good << '"';
    }
    for (std::string bad : {"i", "2i", "ix", "i0", "i5", "3i9"}) {
        EXPECT_NE(WaveToken::Problem(bad).find("digit 1-4 after \"i\""), std::string::npos)
            << '"' << bad << '"';
    }
    // The whole text is compared, so any rewording has to be made here too.
    EXPECT_EQ(WaveToken::Problem("s"), "a colour 1-6, h, b, g, a, n or an ice mark i1-i4");
}
