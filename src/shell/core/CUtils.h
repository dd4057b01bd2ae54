#pragma once
#include <string>
#include <vector>

#include "platform/Vec3.h"

class Engine;
class Object;

// Small static helpers the whole game leans on.
class CUtils {
public:
    // The segment's middle pushed sideways by `delta` (counter-clockwise side for delta > 0).
    static Vec3 GetMiddlePoint(Vec3 begin, Vec3 end, float delta);

    static bool IsOutOfScreen(Vec3 pos, float padding);
    static std::vector<Object*> GetActiveChildren(Object& parent);

    // Local wall-clock time since 1 January 1970, in seconds.
    static double GetCurrentTime();

    // Waiting periods that survive restarts: an action's start time is kept under
    // action + "_time" (defined in CUtilsPrefs.cpp, next to the preference code).
    static void SetActionTime(const std::string& action);
    static double GetActionTime(const std::string& action);
    static double GetActionDeltaTime(const std::string& action);
    // True once `time` whole seconds have passed since the action's start. Without a start:
    // true if `availableFirstTime`, else the period starts now and the answer is false.
    static bool IsActionAvailable(const std::string& action, double time, bool availableFirstTime);
    static bool IsAdsRemoved();
    static void SetRemoveAds(bool value);

    // Rating (defined in CUtilsRating.cpp): open this game's store page, then never ask again.
    static void RateGame(Engine& engine);
    static void SetRateGame();
    static bool IsGameRated();
    // Opens a store or web page; false when the address is empty or not a web address.
    static bool OpenStore(Engine& engine, const std::string& url);
};
