#pragma once

class Scene;
struct ShellSceneSettings;

// Scene 0: the title, Play, the music and sound toggles, rate and more games.
namespace HomeScene {
void Build(Scene& scene, const ShellSceneSettings& settings);
}
