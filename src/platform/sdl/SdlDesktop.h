#pragma once
#include <string>

// What the game asks of the desktop beyond its window, so that the program itself needs no
// SDL header.
namespace SdlDesktop {
// A warning the player sees without a terminal.
void ShowWarning(const std::string& message);
// Opens an address in the player's browser or store.
void OpenUrl(const std::string& url);
}  // namespace SdlDesktop
