#pragma once

class DialogController;
class Scene;

// What the level scene needs for items, boosters and the shop: the item and effect templates
// in the registry, the fired ball's rule for items, the coin stream, the booster row with the
// ruby label the coins fly to, and the shop in its dialog slot. Call once the scene's
// registry and dialog controller exist.
namespace LevelItems {
void Build(Scene& scene, DialogController& dialogs);
}
