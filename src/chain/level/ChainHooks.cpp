/*
 * Holds the storage behind the chain's upward calls: one set of static std::function objects
 * shared by the whole program, empty until some owner assigns them. Reset names each hook by hand,
 * so a new hook needs its definition and its line there.
 */
#include "chain/level/ChainHooks.h"

std::function<void(Ball&)> ChainHooks::increaseFallingHole;
std::function<void(Chain&, Ball*)> ChainHooks::onCompletePath;
std::function<void(const LevelDefinition&)> ChainHooks::setUpLauncher;
std::function<Vec3()> ChainHooks::launcherDirection;
std::function<void(Ball&, Object&)> ChainHooks::onContact;
std::function<void()> ChainHooks::updateLauncherBalls;
std::function<void(int)> ChainHooks::addScore;
std::function<void(const std::vector<Ball*>&)> ChainHooks::giveCompliment;
std::function<void(const std::vector<Ball*>&)> ChainHooks::spawnRandomItem;
std::function<void(Vec3, int)> ChainHooks::giveBonus;
std::function<void(double)> ChainHooks::setCompleteTime;
std::function<void()> ChainHooks::createThunder;

// Assigning nullptr destroys the stored callable with whatever it captured.
void ChainHooks::Reset() {
    increaseFallingHole = nullptr;
    onCompletePath = nullptr;
    setUpLauncher = nullptr;
    launcherDirection = nullptr;
    onContact = nullptr;
    updateLauncherBalls = nullptr;
    addScore = nullptr;
    giveCompliment = nullptr;
    spawnRandomItem = nullptr;
    giveBonus = nullptr;
    setCompleteTime = nullptr;
    createThunder = nullptr;
}
