#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "shell/sound/AudioClips.h"

// Every sound of the game, synthesised in code: no sound file is needed to build or run.
//
// At start-up:   AudioClips clips = SoundBank::Load(engine.audio());
// then, where the persistent services object gets its players:
//                clips.AssignTo(sound); clips.AssignTo(music);
class SoundBank {
public:
    // The clips by identifier; music is indexed by Music::Track (None is empty).
    struct Clips {
        std::vector<SoundClip> others;
        std::vector<SoundClip> buttons;
        std::vector<SoundClip> music;
    };

    // Synthesises everything, spread over the machine's cores: each sound is made on its own,
    // so the result is the same whatever the number of threads.
    static Clips Synthesise();
    // Hands the audio backend a maker for every clip, returning the ids the players use. The
    // backend makes them when it wants them: effects soon after sound starts, each music
    // track when it is first played.
    static AudioClips Load(Audio& audio);

    // The name a clip is loaded under, e.g. "sound_Shoot", "button_Default", "music_Home".
    static std::string OtherName(Sound::Effect type);
    static std::string ButtonName(Sound::Button type);
    static std::string MusicName(Music::Track type);
};
