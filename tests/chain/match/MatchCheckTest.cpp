/*
 * Lays rows of balls at rest on a straight path and starts the group check by hand on a chosen
 * ball, so the rules for what explodes and what it scores show without a shot. Removals and scores
 * are read straight after the call, before another frame runs. The last test reaches the check
 * through a shot that joins the chain.
 */
#include <gtest/gtest.h>

#include "chain/match/MatchFixture.h"

using namespace kinds;

TEST(MatchCheck, GroupsExplodeForTheirSizeUnlessHeadedByAHiddenBallOrAStone) {
    struct Case {
        const char* what;
        std::vector<BallKind> row;
        int checkAt;
        int icedAt;  // -1 for none
        int removed;
        std::vector<int> scores;
    };
    // The score per ball grows with the group: 156 is 3 times 52, 260 is 4 times 65 and 390 is 5
    // times 78. An iced ball counts towards the size but stays on the path, hence 3 removed yet
    // 260.
    const Case cases[] = {
        {"three", {R, G, G, G, Y, P}, 2, -1, 3, {156}},
        {"four", {R, G, G, G, G, Y, P}, 2, -1, 4, {260}},
        {"five", {R, G, G, G, G, G, Y, P}, 3, -1, 5, {390}},
        {"four with one iced", {R, G, G, G, G, Y, P}, 1, 2, 3, {260}},
        {"two are too few", {R, G, G, Y, P}, 1, -1, 0, {}},
        {"hidden balls", {R, H, H, H, Y, P}, 2, -1, 0, {}},
        {"stones", {R, S, S, S, Y, P}, 2, -1, 0, {}},
        {"joker joins both runs", {R, R, J, G, G, Y, P}, 2, -1, 5, {390}},
        {"joker joins single balls", {Y, J, R, B, P}, 1, -1, 3, {156}},
        {"joker at the front takes the next two", {J, R, G, Y, P}, 0, -1, 3, {156}},
        // A stone is no neighbour of a joker: it joins the balls on the other side.
        {"joker next to stones in front", {S, S, J, R, Y, P}, 2, -1, 3, {156}},
        {"joker next to stones behind", {Y, R, J, S, S, B, P}, 2, -1, 3, {156}},
        {"joker whose next ball is followed by a stone", {J, R, S, Y, P}, 0, -1, 0, {}},
        // The run in front and the pusher go: the pusher then leads its path and goes too.
        {"the pusher left at the front", {G, G, G, P}, 1, -1, 4, {156, 10000}},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        auto chain = f.Lay(c.row, 5);
        if (c.icedAt >= 0) chain[static_cast<size_t>(c.icedAt)]->iceLayer = 1;
        f.path().CheckGroupAt(*chain[static_cast<size_t>(c.checkAt)], Chain::kMinGroup);
        EXPECT_EQ(c.row.size() - f.Balls().size(), static_cast<size_t>(c.removed)) << c.what;
        EXPECT_EQ(f.scores, c.scores) << c.what;
        if (c.icedAt >= 0) {
            Ball* iced = chain[static_cast<size_t>(c.icedAt)];
            EXPECT_EQ(iced->status, Ball::Status::Moving) << c.what;
            EXPECT_EQ(iced->iceLayer, 0) << c.what;
        }
        EXPECT_TRUE(f.Settle()) << c.what;
    }
}

TEST(MatchCheck, AJokerShowsTheHiddenBallInFrontOfItsGroup) {
    MatchFixture f;
    auto chain = f.Lay({H, J, R, G, Y, P}, 5);
    // Read before the check, which writes this colour into type. The joker takes the two balls
    // behind it, so 156 pays for three and the hidden ball stays.
    const BallKind concealed = chain[0]->hiddenColour;
    f.path().CheckGroupAt(*chain[1], Chain::kMinGroup);
    EXPECT_EQ(f.scores, std::vector<int>{156});
    EXPECT_EQ(chain[0]->type, concealed);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{concealed, Y, P}));
}

// The table above lets a leading joker take the next two balls. Here a part lies ahead across a
// gap, so nothing goes and all 2 + 4 balls remain.
TEST(MatchCheck, AJokerHeadingAPartWaitsUntilItHasJoinedThePartInFront) {
    MatchFixture f;
    f.Lay({Y, B}, 6);
    auto rear = f.Lay({J, R, G, P}, 3);
    f.path().CheckGroupAt(*rear[0], Chain::kMinGroup);
    EXPECT_TRUE(f.scores.empty());
    EXPECT_EQ(f.Balls().size(), 6u);
}

TEST(MatchCheck, ThreeOfAColourMeetingAfterAShotExplode) {
    MatchFixture f;
    auto chain = f.Lay({R, G, G, Y, P}, 5, 0.5f);
    // Contact ahead of the centre puts the shot between the R and the first G, which makes a run
    // of three.
    Ball* shot = f.Shoot(G, *chain[1], {0.15f, 0.56f, 0});
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.scores, std::vector<int>{156});
    EXPECT_EQ(f.groups, std::vector<int>{3});
    EXPECT_EQ(shot->status, Ball::Status::Destroyed);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{R, Y, P}));
}
