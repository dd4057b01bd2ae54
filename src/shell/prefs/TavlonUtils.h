#pragma once
#include "shell/core/Multicast.h"

namespace Tavlon {

// Shared player values: booster stock, rating-prompt time, per-level records, and which ball
// kinds count as normal or special.
class Utils {
public:
    static inline Multicast<int> onBoosterNumberChanged;

    static int GetBoosterNumber(int id);
    // Stores; raises nothing.
    static void SetBoosterNumber(int id, int number);
    // Adds `value` (which may be negative) and raises onBoosterNumberChanged(id).
    static void ChangeBoosterNumber(int id, int value);

    // When the player last declined the rating prompt, in wall-clock seconds; 0 if never.
    static void SetAskRateTime();
    static double GetAskRateTime();

    static void IncreaseNumAttempts(int level);
    static int GetNumAttempts(int level);
    static void ShowTip(int level);
    static bool IsTipShown(int level);

    // Kinds are the ball type values: 0-5 the colours, 7 MultiColor, 8 Bomb, 11 Color,
    // 12 Hidden.
    static bool IsNormalBallType(int type);
    static bool IsSpecialBallType(int type);
    // Any ball with a `type` member (the chain's Ball).
    template <class BallLike>
    static bool IsNormalBall(const BallLike& sphere) {
        return IsNormalBallType(static_cast<int>(sphere.type));
    }
    template <class BallLike>
    static bool IsSpecialBall(const BallLike& sphere) {
        return IsSpecialBallType(static_cast<int>(sphere.type));
    }
};

}  // namespace Tavlon
