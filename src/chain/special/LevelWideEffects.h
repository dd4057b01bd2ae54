#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

class Random;
class Chain;

// The effects that act on the whole field rather than on one ball: the rain of bombs and the
// hammer, both aimed at the level's chains.
class LevelWideEffects : public Component {
public:
    // The rain of bombs: up to this many bombs, at least RAIN_BOMB_GAP seconds apart, each
    // falling from RAIN_BOMB_OFFSET above its target for RAIN_BOMB_FALL_TIME.
    static constexpr int RAIN_BOMB_COUNT = 6;
    static constexpr float RAIN_BOMB_GAP = 0.6f;
    static constexpr float RAIN_BOMB_FALL_TIME = 0.7f;
    static constexpr Vec3 RAIN_BOMB_OFFSET{-3, 8, -4};
    static constexpr float HAMMER_LIFETIME = 2.0f;
    static constexpr float HAMMER_STRIKE_DELAY = 0.4f;
    static constexpr float HAMMER_IMPACT_LIFETIME = 0.5f;

    // Rains of bombs running now; the launcher and boosters wait while it is above 0.
    int bombRainsRunning = 0;

    // The level's chains in path order.
    std::vector<Chain*> Chains() const;
    // Balls on all chains.
    int BallCount() const;
    // Ball positions, the chains interleaved ball by ball (see Interleave).
    std::vector<Vec3> BallPositions() const;
    // Index k of every chain in path order, then k + 1, ... The number of rounds is the
    // longest chain's length, so a third path's balls are never left out.
    static std::vector<Vec3> Interleave(const std::vector<std::vector<Vec3>>& chains);
    // Where an aimed effect lands: six times in ten the fifth or sixth point when there are
    // six or more, else any point but the last (the first of exactly two). None when empty.
    static std::optional<Vec3> ChooseTarget(std::vector<Vec3> positions, Random& random);

    void StartBombRain() { StartRoutine(BombRain()); }
    void StartHammer() { StartRoutine(Hammer()); }
    Routine BombRain();
    Routine Hammer();

private:
    void DropBomb(Vec3 target);
};
