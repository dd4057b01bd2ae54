#pragma once
#include <functional>
#include <string>

#include "platform/Template.h"

class Engine;
class Scene;

// How the level scene is put together for this run.
struct LevelSceneSettings {
    // Where Level_N.json files are read from.
    std::string levelsDirectory{};
    // The level to play; 0 plays the player's current level, the one the map chose. A run
    // that names its level does not depend on a preference another run may change.
    int level = 0;
    // Adds who plays besides the pointer (the built-in bot); called last, once the field and
    // the launcher exist. The scene knows nothing of its players, so tools sit above it.
    std::function<void(Scene&)> addPlayer{};
    // Hint cards for new players; scenario tests that script every input leave them out.
    bool guides = true;
    // With the guides, the cards for items, boosters and gadgets the first time each matters.
    // The game shows them; the bot's runs leave them out, as the bot needs no explaining and
    // its recorded results were made without them.
    bool firstUseGuides = false;
    // The score, praise, pause button and fallen-ball count. The level keeps its own score,
    // so a run that only wants the result can leave them out.
    bool hud = true;
    // The persistent services object the level creates when it is the run's first scene.
    Template services{};
};

// Scene 2: background, template registry, cameras, the level play controller, the launcher,
// the HUD, the bounds of the field, toasts and the screen fader.
class LevelScene {
public:
    static constexpr int kBuildIndex = 2;
    static constexpr int kMapIndex = 1;
    static void Build(Scene& scene, const LevelSceneSettings& settings);
};

// Registers scene 2 with the shipped levels (or the given settings).
void RegisterLevelScene(Engine& engine);
void RegisterLevelScene(Engine& engine, const LevelSceneSettings& settings);
