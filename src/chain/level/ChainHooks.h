#pragma once
#include <functional>
#include <vector>

#include "platform/Vec3.h"

class Object;
class Ball;
class Chain;
struct LevelDefinition;

// The few places where the chain calls up into the launcher, the score and the level play
// controller, which live above it. Whoever owns the other side fills the hook; an empty hook
// does nothing. Kept in one place so the upward calls stay few and visible.
struct ChainHooks {
    // A chain ball that counts as fallen reached the hole (the level play controller counts).
    static std::function<void(Ball& fallen)> increaseFallingHole;
    // A path was cleared after its last wave: end-of-chain bonus, then the path is reported
    // complete. Called once per path with the ball whose removal cleared it, or none.
    static std::function<void(Chain& path, Ball* last)> onCompletePath;
    // A chain controller's first frame: place the launcher and set its aiming mode.
    static std::function<void(const LevelDefinition& level)> setUpLauncher;
    // The launcher's aiming direction, which waiting and flying balls roll along.
    static std::function<Vec3()> launcherDirection;

    // Every trigger contact of a ball, before the contact rules act on it: tools that watch
    // where shots land listen here.
    static std::function<void(Ball& ball, Object& other)> onContact;

    // An exploded group: the launcher drops waiting balls whose colour has left the field, the
    // score grows, the level play controller praises the combo and may drop an item.
    static std::function<void()> updateLauncherBalls;
    static std::function<void(int points)> addScore;
    static std::function<void(const std::vector<Ball*>& group)> giveCompliment;
    static std::function<void(const std::vector<Ball*>& group)> spawnRandomItem;
    // A flying bonus of `points` from `from` to the score (the end-of-chain bonus run).
    static std::function<void(Vec3 from, int points)> giveBonus;
    // The level's result waits at least until `time` (game seconds).
    static std::function<void(double time)> setCompleteTime;
    // The launcher's current ball becomes a thunder ball (a fired ball broke a bomb item).
    static std::function<void()> createThunder;

    // Empties every hook (between tests, or when the level scene goes).
    static void Reset();
};
