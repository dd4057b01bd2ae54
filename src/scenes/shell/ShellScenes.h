#pragma once
#include <string>

#include "platform/Template.h"

class Engine;
class Scene;

// What the home and map scenes need from the app.
struct ShellSceneSettings {
    // Where Level_N.json files are; the map shows one button per shipped level.
    std::string levelsDirectory{};
    // The persistent services object (music, sound, fader, advertising) each scene makes
    // when none exists yet; empty means the game's own.
    Template services{};
    // The player's data folder, where promotion pictures are cached; empty caches nothing.
    std::string dataDirectory{};
};

// Registers scene 0 (home) and scene 1 (map).
void RegisterShellScenes(Engine& engine, ShellSceneSettings settings);

// Pieces every shell scene has; the level scene may use them too.
namespace ShellScenes {
inline constexpr int kHome = 0;
inline constexpr int kMap = 1;
inline constexpr int kLevel = 2;

// Camera, dialog controller with the shell's dialogs, dimming overlay and toasts. The fader
// lives on the persistent services object, so it fades each new scene in.
void AddCommon(Scene& scene);
}  // namespace ShellScenes
