/*
 * Picks the requested folder, or else SDL's preference path, and makes sure that it exists.
 */
#include "platform/sdl/DataDir.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/Log.h"

std::string ResolveDataDir(const std::optional<std::string>& requested) {
    std::string dir;
    if (requested) {
        dir = *requested;
    } else if (char* pref = SDL_GetPrefPath("chainshot", "Chainshot")) {
        dir = pref;
        SDL_free(pref);
    }
    if (dir.empty()) return dir;
    std::error_code ec;
    // Missing parent folders are made too, and a folder that already exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create the data folder " + dir + ": " + ec.message());
        return {};
    }
    return dir;
}
