#pragma once
#include <functional>
#include <vector>

#include "platform/Vec3.h"

class Ball;
class Chain;
struct LevelDefinition;

// What the chain asks of the launcher and the level play controller (with its score), which live
// above it. Each of them fills its own calls when it wakes and empties them when it goes; an
// empty call does nothing, so a chain runs alone in tests and watch runs.
struct ChainEvents {
    // A chain ball that counts as fallen reached the hole (the level play controller counts).
    std::function<void(Ball& fallen)> ballFell;
    // A path was cleared after its last wave: end-of-chain bonus, then the path is reported
    // complete. Called once per path with the ball whose removal cleared it, or none.
    std::function<void(Chain& path, Ball* last)> pathCleared;
    // A chain controller's first frame: place the launcher and set its aiming mode.
    std::function<void(const LevelDefinition& level)> setUpLauncher;
    // The launcher's aiming direction, which waiting and flying balls roll along.
    std::function<Vec3()> launcherDirection;

    // An exploded group, in this order: the launcher drops waiting balls whose colour has left
    // the field, the score grows, the level play controller praises the combo and may drop an
    // item.
    std::function<void()> dropLostColours;
    std::function<void(int points)> addScore;
    std::function<void(const std::vector<Ball*>& group)> praiseGroup;
    std::function<void(const std::vector<Ball*>& group)> maybeDropItem;
    // A flying bonus of `points` from `from` to the score (the end-of-chain bonus run).
    std::function<void(Vec3 from, int points)> bonusEarned;
    // The level's result waits at least until `time` (game seconds).
    std::function<void(double time)> holdResultUntil;
    // The launcher's current ball becomes a thunder ball (a fired ball broke a bomb item).
    std::function<void()> turnToThunder;
};
