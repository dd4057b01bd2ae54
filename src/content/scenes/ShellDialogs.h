#pragma once
#include <vector>

#include "platform/Template.h"

// The shell's dialog templates, by dialog slot: quit, settings, yes/no, ok and rate. Slots
// that other parts of the game fill (pause, shop, result, ...) are left empty here.
namespace ShellDialogs {
std::vector<Template> Templates();

Template QuitGame();
Template Settings();
Template YesNo();
Template Ok();
Template Rate();
}  // namespace ShellDialogs
