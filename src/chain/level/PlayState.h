#pragma once
#include <vector>

// What is under way on one level's play field right now. Each activity enters its state when
// it starts and leaves it when it ends; entries are counted, so overlapping activities of one
// kind keep the state active until all have ended.
class PlayState {
public:
    enum class State { Normal = 0, Flying, Joining, Reversing, ReplacingPusher, Backwarding };

    // Normal is entered once and never left.
    std::vector<State> states{State::Normal};

    void BeginFlying() { Begin(State::Flying); }
    void BeginJoining() { Begin(State::Joining); }
    void BeginReversing() { Begin(State::Reversing); }
    void BeginReplacingPusher() { Begin(State::ReplacingPusher); }
    void BeginBackwardRoll() { Begin(State::Backwarding); }

    bool EndFlying() { return End(State::Flying); }
    bool EndJoining() { return End(State::Joining); }
    bool EndReversing() { return End(State::Reversing); }
    bool EndReplacingPusher() { return End(State::ReplacingPusher); }
    bool EndBackwardRoll() { return End(State::Backwarding); }

    // Nothing is under way: no shot in flight, no join, roll-back or push-back.
    bool IsCalm() const;
    bool IsJoining() const { return Has(State::Joining); }
    bool IsReversing() const { return Has(State::Reversing); }
    bool IsReplacingPusher() const { return Has(State::ReplacingPusher); }
    bool IsBackwarding() const { return Has(State::Backwarding); }
    State GetLastState() const;

private:
    void Begin(State s) { states.push_back(s); }
    bool End(State s);
    bool Has(State s) const;
};
