#pragma once
#include <vector>

#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"

// The clip ids the audio backend gave the game's sounds at start-up, by identifier. Content
// makes and loads the clips; the players only need the ids, so shell stays free of content.
struct AudioClips {
    std::vector<int> others;   // by Sound::Effect
    std::vector<int> buttons;  // by Sound::Button
    std::vector<int> music;    // by Music::Track; None has no clip

    void AssignTo(Sound& sound) const {
        sound.effectClips = others;
        sound.buttonClips = buttons;
    }
    void AssignTo(Music& player) const { player.musicClips = music; }
};
