#pragma once
#include <vector>

// What is under way on the play field right now. Each activity enters its state when it
// starts and leaves it when it ends; entries are counted, so overlapping activities of one
// kind keep the state active until all have ended.
class GameState {
public:
    enum class State { Normal = 0, Flying, Joining, Reversing, ReplacingPusher, Backwarding };

    static std::vector<State> states;
    // Raised while a dialog covers the field; holds every chain head but the guide ball.
    static bool pauseGame;

    static void Init();

    static void BeginFlying() { Begin(State::Flying); }
    static void BeginJoining() { Begin(State::Joining); }
    static void BeginReversing() { Begin(State::Reversing); }
    static void BeginReplacingPusher() { Begin(State::ReplacingPusher); }
    static void BeginBackwardRoll() { Begin(State::Backwarding); }

    static bool EndFlying() { return End(State::Flying); }
    static bool EndJoining() { return End(State::Joining); }
    static bool EndReversing() { return End(State::Reversing); }
    static bool EndReplacingPusher() { return End(State::ReplacingPusher); }
    static bool EndBackwardRoll() { return End(State::Backwarding); }

    static bool IsNormal();
    static bool IsJoining() { return Has(State::Joining); }
    static bool IsReversing() { return Has(State::Reversing); }
    static bool IsReplacingPusher() { return Has(State::ReplacingPusher); }
    static bool IsBackwarding() { return Has(State::Backwarding); }
    static State GetLastState();

private:
    static void Begin(State s) { states.push_back(s); }
    static bool End(State s);
    static bool Has(State s);
};
