#pragma once
#include <string>

class DialogController;
class LevelPlay;
class Scene;

// The level scene's own dialogs: the pause dialog, the continue offer and the result.
namespace LevelDialogs {
// Puts the three into their slots of the scene's dialog controller. The Next button of the
// result needs to know whether there is a next level.
void Register(DialogController& dialogs, const std::string& levelsDirectory);
// Routes the level controller's continue offer and result to those dialogs. Call once the HUD
// is built: the continue offer plays its video through the scene's ruby-video button, and one
// is added only when the scene has none.
void Connect(DialogController& dialogs, LevelPlay& level);

// The chains' long push-back that a continue buys, in the level of `scene`.
void PushChainsBack(Scene& scene);
}  // namespace LevelDialogs
