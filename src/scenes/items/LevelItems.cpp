/*
 * Sets up items, boosters and the shop for a level scene in one pass: the contact rule, the coin
 * stream, the booster footer, the templates and the shop dialog.
 */
#include "scenes/items/LevelItems.h"

#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/items/ObjectTrail.h"
#include "play/items/PickUp.h"
#include "scenes/items/BoosterFooter.h"
#include "scenes/items/ItemTemplates.h"
#include "scenes/items/ShopTemplate.h"

namespace LevelItems {

namespace {
void BuildCoinFlight(Scene& scene) {
    auto& coins = scene.CreateObject(ItemTemplates::kCoinFlightName).AddComponent<ObjectTrail>();
    coins.prefab = ItemTemplates::FlyingCoin();
    coins.quality = 6;
    coins.gapTime = 0.08f;
    coins.tweenArgs = {7.0f, Ease::InOutSine};
}
}  // namespace

void Build(Scene& scene, DialogController& dialogs) {
    PickUp::InstallContactRule(LevelScope::Ensure(scene).contacts);
    // Coin items find this stream by name when they are made, so it is built before the registry
    // gets their templates.
    BuildCoinFlight(scene);
    BoosterFooter::Parts footer = BoosterFooter::Build(scene);
    // Without a registry the templates and the coin target are skipped, but the footer and the
    // shop are still set up.
    if (TemplateRegistry* registry = LevelScope::TemplatesIn(scene)) {
        ItemTemplates::Fill(*registry);
        registry->coinMoveTarget = footer.rubyLabel;
    }
    ShopTemplate::Register(dialogs);
}

}  // namespace LevelItems
