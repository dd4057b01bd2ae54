#include "chain/Chain.h"
#include "play/level/LevelPlay.h"
#include "scenes/dialogs/LevelDialogs.h"

namespace LevelDialogs {

void PushChainsBack(Scene& scene) {
    LevelPlay* level = LevelPlay::In(scene);
    if (!level) return;
    // The chain rolls every path back for the bought time and ends the effect itself; the
    // level plays on from here.
    Chain::BackwardAds(level->scene());
    level->status = LevelPlay::Status::Playing;
}

}  // namespace LevelDialogs
