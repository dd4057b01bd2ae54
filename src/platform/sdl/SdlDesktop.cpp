/*
 * Passes the game's message box and link requests straight to SDL, without checking its results.
 */
#include "platform/sdl/SdlDesktop.h"

#include <SDL.h>

namespace SdlDesktop {
void ShowWarning(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Chainshot", message.c_str(), nullptr);
}

void OpenUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}
}  // namespace SdlDesktop
