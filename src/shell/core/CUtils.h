#pragma once
#include <string>
#include <vector>

#include "platform/Vec3.h"

class Engine;
class Object;
class Random;

// Small static helpers the whole game leans on.
class CUtils {
public:
    // Scene loading; with the fader the load happens once the screen has faded out.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    static void DoLoadScene(int sceneIndex);
    static void ReloadScene(bool useScreenFader);

    template <class T>
    static const T& GetRandom(const std::vector<T>& items);
    // Index drawn with the given weights; -1 for an empty list.
    static int ChooseRandomWithProbs(const std::vector<float>& weights);
    static int ChooseRandomWithProbs(const std::vector<float>& weights, float r);
    template <class T>
    static void Swap(T& a, T& b) {
        T t = a;
        a = b;
        b = t;
    }
    // The segment's middle pushed sideways by `delta` (counter-clockwise side for delta > 0).
    static Vec3 GetMiddlePoint(Vec3 begin, Vec3 end, float delta);

    static bool IsPointerOverUIObject();
    static bool IsOutOfScreen(Vec3 pos, float padding);
    static std::vector<Object*> GetChildren(Object& parent);
    static std::vector<Object*> GetActiveChildren(Object& parent);

    // Local wall-clock time since 1 January 1970, in seconds, days and milliseconds.
    static double GetCurrentTime();
    static double GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }
    static double GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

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

    // The simulation's generator: the engine's when one runs, else a fixed-seed fallback.
    static Random& Rng();

private:
    static int RngIndex(size_t count);
};

template <class T>
const T& CUtils::GetRandom(const std::vector<T>& items) {
    return items[static_cast<size_t>(RngIndex(items.size()))];
}
