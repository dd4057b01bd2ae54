/*
 * Sends a stream of coins along a bent path from the item to the registry's coin target, then ends
 * the flight. The coins only start here; nothing waits for them to arrive.
 */
#include "play/items/ItemCoin.h"

#include "chain/balls/MonoUtils.h"
#include "chain/level/GameState.h"
#include "platform/Object.h"
#include "play/items/SpawnAndMoveObjects.h"
#include "play/level/MainController.h"
#include "shell/core/CUtils.h"

namespace {
constexpr float kBend = 0.5f;
constexpr Vec3 kNearer{0, 0, 1};
}  // namespace

std::vector<Vec3> ItemCoin::CoinPath(Vec3 from, Vec3 to) {
    const Vec3 left = CUtils::GetMiddlePoint(from, to, kBend);
    const Vec3 right = CUtils::GetMiddlePoint(from, to, -kBend);
    // Squared lengths are enough to compare distances from the origin. The closer of the two bends
    // is taken, and equal ones give the second.
    const Vec3 middle = left.SqrLength() < right.SqrLength() ? left : right;
    return {from - kNearer, middle - kNearer, to - kNearer};
}

void ItemCoin::DoTask() {
    Item::DoTask();
    SpawnAndMoveObjects* coins = flight.Get();
    // An item with no stream of its own borrows the one on the main controller's object.
    if (!coins && MainController::instance) {
        coins = MainController::instance->object().GetComponent<SpawnAndMoveObjects>();
    }
    MonoUtils* registry = MonoUtils::instance;
    if (coins && registry && registry->coinMoveTarget) {
        coins->SetWaypoints(CoinPath(object().Position(), registry->coinMoveTarget->Position()));
        coins->Run();
    }
    // Outside the check above, so the flight ends even if the stream, the registry or the target
    // is missing.
    GameState::EndFlying();
}
