/*
 * Checks that GameState counts entries per state and refuses an End without its Begin; the state
 * is static and outlives a test, so each test calls Init first.
 */
#include <gtest/gtest.h>

#include "chain/level/GameState.h"

TEST(GameState, InitLeavesOnlyNormal) {
    GameState::BeginFlying();
    GameState::Init();
    EXPECT_TRUE(GameState::IsNormal());
    EXPECT_FALSE(GameState::IsJoining());
    EXPECT_FALSE(GameState::IsReversing());
    EXPECT_FALSE(GameState::IsReplacingPusher());
    EXPECT_FALSE(GameState::IsBackwarding());
    EXPECT_EQ(GameState::GetLastState(), GameState::State::Normal);
}

TEST(GameState, EntriesAreCounted) {
    GameState::Init();
    GameState::BeginJoining();
    GameState::BeginJoining();
    // Two entries need two ends: the first leaves one joining behind.
    EXPECT_TRUE(GameState::EndJoining());
    EXPECT_TRUE(GameState::IsJoining());
    EXPECT_FALSE(GameState::IsNormal());
    EXPECT_TRUE(GameState::EndJoining());
    EXPECT_TRUE(GameState::IsNormal());
}

TEST(GameState, EndWithoutBeginChangesNothing) {
    GameState::Init();
    GameState::BeginFlying();
    EXPECT_FALSE(GameState::EndReversing());
    // The entry left by Init plus the flying one; the refused end removed neither.
    EXPECT_EQ(GameState::states.size(), 2u);
    EXPECT_TRUE(GameState::EndFlying());
    EXPECT_TRUE(GameState::IsNormal());
}

TEST(GameState, LastStateIsTheLatestEntered) {
    GameState::Init();
    GameState::BeginFlying();
    GameState::BeginJoining();
    EXPECT_EQ(GameState::GetLastState(), GameState::State::Joining);
}
