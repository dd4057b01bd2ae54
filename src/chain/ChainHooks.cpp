/*
 * Gives the hooks their one shared storage: a new assignment replaces the earlier target, and each
 * stays empty until its owner fills it.
 */
#include "chain/ChainHooks.h"

std::function<void(Sphere&)> ChainHooks::increaseFallingHole;
std::function<void(SphereController&, Sphere*)> ChainHooks::onCompletePath;
std::function<void(const Attacks&)> ChainHooks::setUpLauncher;
std::function<Vec3()> ChainHooks::launcherDirection;
std::function<void(Sphere&, Object&)> ChainHooks::onContact;
std::function<void(Sphere&, Object&)> ChainHooks::onContactEnd;
std::function<void(Sphere&)> ChainHooks::updateJoining;
std::function<void(Sphere&)> ChainHooks::lateUpdateJoining;

// A hook left out of this list would keep its old target after the reset.
void ChainHooks::Reset() {
    increaseFallingHole = nullptr;
    onCompletePath = nullptr;
    setUpLauncher = nullptr;
    launcherDirection = nullptr;
    onContact = nullptr;
    onContactEnd = nullptr;
    updateJoining = nullptr;
    lateUpdateJoining = nullptr;
}
