/*
 * Checks a play state that records the states entered as a counted list over a base of Normal.
 * Begin calls add an entry and End calls take one away, reporting whether there was one to take;
 * the state is calm again once every Begin has been matched.
 */
#include <gtest/gtest.h>

#include "chain/level/PlayState.h"

TEST(PlayState, AFreshStateIsOnlyNormal) {
    PlayState play;
    play.BeginFlying();
    // Assigning a new value must drop the Flying entry made above, so a restart needs no matching
    // End.
    play = PlayState{};
    EXPECT_TRUE(play.IsCalm());
    EXPECT_FALSE(play.IsJoining());
    EXPECT_FALSE(play.IsReversing());
    EXPECT_FALSE(play.IsReplacingPusher());
    EXPECT_FALSE(play.IsBackwarding());
    EXPECT_EQ(play.GetLastState(), PlayState::State::Normal);
}

TEST(PlayState, EntriesAreCounted) {
    PlayState play;
    play.BeginJoining();
    play.BeginJoining();
    EXPECT_TRUE(play.EndJoining());
    // Two Begins and one End leave one entry, so joining still holds until the second End.
    EXPECT_TRUE(play.IsJoining());
    EXPECT_FALSE(play.IsCalm());
    EXPECT_TRUE(play.EndJoining());
    EXPECT_TRUE(play.IsCalm());
}

TEST(PlayState, EndWithoutBeginChangesNothing) {
    PlayState play;
    play.BeginFlying();
    EXPECT_FALSE(play.EndReversing());
    // Normal and Flying: the failed End has removed neither.
    EXPECT_EQ(play.states.size(), 2u);
    EXPECT_TRUE(play.EndFlying());
    EXPECT_TRUE(play.IsCalm());
}

TEST(PlayState, LastStateIsTheLatestEntered) {
    PlayState play;
    play.BeginFlying();
    play.BeginJoining();
    EXPECT_EQ(play.GetLastState(), PlayState::State::Joining);
}
