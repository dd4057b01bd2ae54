#pragma once
#include <string>

class Scene;
struct ShellSceneSettings;

// Scene 1: the level map with its buttons, the road between them, the ruby label, the shop
// and the way back home.
namespace MapScene {
void Build(Scene& scene, const ShellSceneSettings& settings);
// One button per shipped level: Level_1 … Level_N without a gap (at least one).
int LevelButtonCount(const std::string& levelsDirectory);
// Where button `index` (0-based) sits along the content, in world units.
float ButtonX(int index);
}  // namespace MapScene
