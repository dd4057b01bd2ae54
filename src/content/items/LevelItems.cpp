/*
 * Adds the items' side of a level to its scene: the contact rule, the coin flight, the booster row
 * and the shop dialog.
 */
#include "content/items/LevelItems.h"

#include "chain/MonoUtils.h"
#include "content/items/BoosterFooter.h"
#include "content/items/ItemTemplates.h"
#include "content/items/ShopTemplate.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/Item.h"
#include "play/SpawnAndMoveObjects.h"

namespace LevelItems {

namespace {
void BuildCoinFlight(Scene& scene) {
    auto& coins =
        scene.CreateObject(ItemTemplates::kCoinFlightName).AddComponent<SpawnAndMoveObjects>();
    coins.prefab = ItemTemplates::FlyingCoin();
    coins.quality = 6;
    coins.gapTime = 0.08f;
    coins.tweenArgs = {7.0f, Ease::InOutSine};
}
}  // namespace

void Build(Scene& scene, DialogController& dialogs) {
    Item::InstallContactRule();
    BuildCoinFlight(scene);
    BoosterFooter::Parts footer = BoosterFooter::Build(scene);
    // The registry must already be in the scene, or the item templates and the coins' target are
    // skipped. The footer comes first because its ruby picture is that target.
    if (MonoUtils* registry = scene.FindComponent<MonoUtils>()) {
        ItemTemplates::Fill(*registry);
        registry->coinMoveTarget = footer.rubyLabel;
    }
    ShopTemplate::PutInto(dialogs);
}

}  // namespace LevelItems
