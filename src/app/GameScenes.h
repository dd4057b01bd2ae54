#pragma once
#include <cstdint>
#include <string>

#include "tools/bot/BotSkill.h"

class ArtWorkshop;
class Audio;
class Engine;
class Render;

// Puts the game together: the art and sounds and the three scenes by build index (their
// indices are ShellScenes').
namespace GameScenes {

struct Choices {
    // Where the pictures come from; none when nobody sees them (sound comes with them).
    ArtWorkshop* art = nullptr;
    // The built-in bot plays the level scene.
    bool bot = false;
    BotSkill botSkill = BotSkill::Perfect;
    // The run's seed, from which a bot below perfect draws its misses.
    uint64_t seed = 1;
    // Hint cards for new players. A script's timed input is written for the field alone, and
    // whether a card shows would depend on what the data folder has seen before.
    bool guides = true;
    // The player's data folder; empty for runs that keep to memory.
    std::string dataDirectory{};
};

void Register(Engine& engine, Render& render, Audio& audio, const Choices& choices);
}  // namespace GameScenes
