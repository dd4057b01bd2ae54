#pragma once

class Scene;

// The level scene's hint overlays: one card per hint the game gives, each with a picture and a
// short text, hidden until the level or the first-sight watcher asks for its type.
namespace LevelGuides {
// `firstUse` adds the cards for items, boosters and gadgets, each shown the first time it
// matters to the player.
void Build(Scene& scene, bool firstUse);
}  // namespace LevelGuides
