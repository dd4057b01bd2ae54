#pragma once
#include <string>

#include "platform/Template.h"

class DialogController;
class LevelPlay;

// The level scene's own dialogs: the pause dialog, the continue offer and the result.
namespace LevelDialogs {
// Puts the three into their slots of the scene's dialog controller and routes the level
// controller's continue offer and result to them. Call once the HUD is built: the continue
// offer plays its video through the scene's ruby-video button, and one is added only when
// the scene has none.
void Register(DialogController& dialogs, LevelPlay& level, const std::string& levelsDirectory);

Template PauseTemplate();
Template ContinueOfferTemplate();
// The Next button needs to know whether there is a next level.
Template ResultTemplate(const std::string& levelsDirectory);

// The chains' long push-back that a continue buys.
void PushChainsBack();
}  // namespace LevelDialogs
