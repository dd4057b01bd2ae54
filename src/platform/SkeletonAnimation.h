#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"

// Named animations on numbered tracks, played once or looping, with a queue per track.
// Only the timing lives here; the renderer reads the current animation and its time.
class SkeletonAnimation : public Component {
public:
    // How long each named animation runs, as the art defines it.
    void SetDuration(const std::string& animation, float seconds) {
        durations_[animation] = seconds;
    }
    float Duration(const std::string& animation) const;

    void SetAnimation(int track, const std::string& animation, bool loop);
    // Plays after the track's current animation (and `delay` seconds more).
    void AddAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    void ClearTrack(int track) { tracks_.erase(track); }

    const std::string& CurrentAnimation(int track) const;
    float TrackTime(int track) const;
    bool IsComplete(int track) const;

    // Called when a non-looping animation reaches its end.
    std::function<void(int track, const std::string& animation)> onComplete;

    void Update() override;

    // How fast the tracks run: 0 holds every animation still (a paused fight), 1 is normal.
    float timeScale = 1;

private:
    struct Queued {
        std::string animation;
        bool loop;
        float delay;
    };
    struct Track {
        std::string animation;
        bool loop = false;
        float time = 0;
        bool completed = false;
        std::deque<Queued> queue;
    };
    std::map<std::string, float> durations_;
    std::map<int, Track> tracks_;
};
