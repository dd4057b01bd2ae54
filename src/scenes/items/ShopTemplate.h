#pragma once

class DialogController;

// The booster shop dialog for the dialog slot Shop of the level and map scenes: a tab of
// booster packs for rubies and a tab with a video that pays rubies.
namespace ShopTemplate {
// Puts the shop into the controller's Shop slot.
void Register(DialogController& dialogs);
}  // namespace ShopTemplate
