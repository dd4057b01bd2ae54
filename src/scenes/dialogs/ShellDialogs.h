#pragma once
#include <vector>

#include "platform/Template.h"

// The shell's dialog templates, by dialog slot: quit (plain and with a promotion), settings,
// yes/no, ok and rate. Slots
// that other parts of the game fill (pause, shop, result, ...) are left empty here.
namespace ShellDialogs {
std::vector<Template> Templates();

Template QuitGame();
Template Settings();
Template YesNo();
Template Ok();
Template Rate();
// Quit, with another game's picture and a button to its store page.
Template PromotionQuit();
}  // namespace ShellDialogs
