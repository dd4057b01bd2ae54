/*
 * Launches a coin stream from the item to the registry's target and ends the item's flight. The
 * path is rebuilt from both positions at each pick-up.
 */
#include "play/items/CoinPickUp.h"

#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Vec3.h"
#include "play/items/ObjectTrail.h"
#include "play/level/LevelPlay.h"

namespace {
constexpr float kBend = 0.5f;
constexpr Vec3 kNearer{0, 0, 1};
}  // namespace

std::vector<Vec3> CoinPickUp::CoinPath(Vec3 from, Vec3 to) {
    const Vec3 left = Vec3::BentMiddle(from, to, kBend);
    const Vec3 right = Vec3::BentMiddle(from, to, -kBend);
    // The two candidates bend to opposite sides; the one closer to the origin wins, and a tie
    // takes the second.
    const Vec3 middle = left.SqrLength() < right.SqrLength() ? left : right;
    return {from - kNearer, middle - kNearer, to - kNearer};
}

void CoinPickUp::DoTask() {
    PickUp::DoTask();
    ObjectTrail* coins = flight.Get();
    if (!coins && LevelPlay::In(scene())) {
        coins = LevelPlay::In(scene())->object().GetComponent<ObjectTrail>();
    }
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (coins && registry && registry->coinMoveTarget) {
        // The waypoints must be set before Run, so the stream follows this item's path.
        coins->SetWaypoints(CoinPath(object().Position(), registry->coinMoveTarget->Position()));
        coins->Run();
    }
    // Reached even when no coins could be sent, so a missing stream or target does not leave the
    // flight open.
    LevelScope::Ensure(scene()).play.EndFlying();
}
