/*
 * Pairs every sound identifier with a name and a maker function, and offers two ways to use the
 * tables. Synthesise runs the makers at once across several threads and returns the finished
 * clips, while Load passes the makers to the audio backend and returns the ids it gives. In both
 * results a sound's position equals its table row, which is also its enum value, so identifiers
 * without a maker still take up a slot.
 */
#include "sounds/SoundBank.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "sounds/BossSounds.h"
#include "sounds/GameSounds.h"
#include "sounds/MusicTracks.h"
#include "sounds/PraiseSounds.h"

namespace {

using Make = SoundClip (*)();

// A null make marks an identifier without a sound. Its row must stay, since removing it would
// shift every later sound onto the wrong identifier.
struct Entry {
    const char* name;
    Make make;
};

// In the order and with the names of Sound::Effect; a free identifier has no maker.
constexpr std::array<Entry, Sound::kOthersCount> kOthers{{
    {"Shoot", GameSounds::Shoot},
    {"Hit", GameSounds::Hit},
    {"Explosion", GameSounds::Explosion},
    {"Match", GameSounds::Match},
    {"FireBall", GameSounds::FireBall},
    {"MoveBack", GameSounds::MoveBack},
    {"Pause", GameSounds::Pause},
    {"Win", GameSounds::Win},
    {"Fail", GameSounds::Fail},
    {"ChangeColor", GameSounds::ChangeColor},
    {"Ganchet", BossSounds::Ganchet},
    {"Trungboss", BossSounds::Trungboss},
    {"Trungcannon", BossSounds::Trungcannon},
    {"cannonxuathien", BossSounds::Cannonxuathien},
    {"trungboss2", BossSounds::Trungboss2},
    {"boss2xuathien", BossSounds::Boss2xuathien},
    {"trungbossbienhinh", BossSounds::Trungbossbienhinh},
    {"bossbienhinhban", BossSounds::Bossbienhinhban},
    {"chapbanh", nullptr},
    {"bosstrum", BossSounds::Bosstrum},
    {"c1", PraiseSounds::C1},
    {"c2", PraiseSounds::C2},
    {"c3", PraiseSounds::C3},
    {"c4", PraiseSounds::C4},
    {"c5", PraiseSounds::C5},
    {"booter", PraiseSounds::Booter},
    {"traiphaiboss4", BossSounds::Traiphaiboss4},
    {"bangiuaboss4", BossSounds::Bangiuaboss4},
    {"ghost", GameSounds::Ghost},
    {"boss1chet", BossSounds::Boss1chet},
    {"trungcondoi", BossSounds::Trungcondoi},
    {"canhbao", BossSounds::Canhbao},
    {"rush", GameSounds::Rush},
}};

// Every row here needs a maker: buttons are used without the null check that the other two tables
// get.
constexpr std::array<Entry, Sound::kButtonCount> kButtons{{{"Default", GameSounds::ButtonDefault}}};

// By Music::Track; None has no track.
constexpr std::array<Entry, Music::kTypeCount> kMusic{{
    {"None", nullptr},
    {"Home", MusicTracks::Home},
    {"Main1", MusicTracks::Main1},
    {"Main2", MusicTracks::Main2},
    {"Main3", MusicTracks::Main3},
    {"Main4", MusicTracks::Main4},
    {"Main5", MusicTracks::Main5},
    {"Main6", MusicTracks::Main6},
    {"Main7", MusicTracks::Main7},
}};

// Runs every job on a few threads. The music tracks are the longest, so they go first and the
// short effects fill in around them.
void RunAll(const std::vector<std::pair<Make, SoundClip*>>& jobs) {
    // Shared by all workers. Each atomic increment hands out a different index, so no job runs
    // twice and no two threads write the same clip.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            *jobs[i].second = jobs[i].first();
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // 1.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread is a worker too: four threads means three
    // helpers, and one means none.
    for (size_t t = 1; t < threads; ++t) {
        helpers.emplace_back(work);
    }
    work();
    // The workers refer to next and jobs on this stack and write into the caller's clips, so they
    // must finish before returning.
    for (auto& h : helpers) {
        h.join();
    }
}

}  // namespace

SoundBank::Clips SoundBank::Synthesise() {
    Clips clips;
    // The vectors get their full size before any job is made, because jobs hold pointers to their
    // elements and a later resize could leave those dangling.
    clips.others.resize(kOthers.size());
    clips.buttons.resize(kButtons.size());
    clips.music.resize(kMusic.size());
    std::vector<std::pair<Make, SoundClip*>> jobs;
    for (size_t i = 0; i < kMusic.size(); ++i) {
        // A row without a maker gets no job and keeps its default-constructed clip.
        if (kMusic[i].make) jobs.emplace_back(kMusic[i].make, &clips.music[i]);
    }
    for (size_t i = 0; i < kOthers.size(); ++i) {
        if (kOthers[i].make) jobs.emplace_back(kOthers[i].make, &clips.others[i]);
    }
    for (size_t i = 0; i < kButtons.size(); ++i) {
        jobs.emplace_back(kButtons[i].make, &clips.buttons[i]);
    }
    RunAll(jobs);
    return clips;
}

// Ids are pushed in table order, with -1 for a row that has no maker, so they can be indexed by
// the enum value.
AudioClips SoundBank::Load(Audio& audio) {
    AudioClips ids;
    for (size_t i = 0; i < kOthers.size(); ++i) {
        const Make make = kOthers[i].make;
        ids.others.push_back(
            make ? audio.AddClip(OtherName(static_cast<Sound::Effect>(i)), make, ClipUse::Effect)
                 : -1);
    }
    for (size_t i = 0; i < kButtons.size(); ++i) {
        ids.buttons.push_back(audio.AddClip(ButtonName(static_cast<Sound::Button>(i)),
                                            kButtons[i].make, ClipUse::Effect));
    }
    for (size_t i = 0; i < kMusic.size(); ++i) {
        const Make make = kMusic[i].make;
        ids.music.push_back(
            make ? audio.AddClip(MusicName(static_cast<Music::Track>(i)), make, ClipUse::Music)
                 : -1);
    }
    return ids;
}

// An identifier beyond the table throws std::out_of_range through at(). One without a maker still
// gets a name, although Load adds no clip under it.
std::string SoundBank::OtherName(Sound::Effect type) {
    return std::string("sound_") + kOthers.at(static_cast<size_t>(type)).name;
}

std::string SoundBank::ButtonName(Sound::Button type) {
    return std::string("button_") + kButtons.at(static_cast<size_t>(type)).name;
}

std::string SoundBank::MusicName(Music::Track type) {
    return std::string("music_") + kMusic.at(static_cast<size_t>(type)).name;
}
