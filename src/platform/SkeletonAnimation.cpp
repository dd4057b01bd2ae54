/*
 * Keeps a clock for each animation track, reports when a non-looping animation ends and moves on
 * to the queued one. Callers fill tracks through SetAnimation and AddAnimation, and Update
 * advances them by the fixed step times timeScale.
 */
#include "platform/SkeletonAnimation.h"

#include "platform/GameTime.h"

namespace {
// Lets CurrentAnimation return a reference even for a track that does not exist.
const std::string kNone;
}

float SkeletonAnimation::Duration(const std::string& animation) const {
    auto it = durations_.find(animation);
    // An animation without a set duration counts as one second long.
    return it == durations_.end() ? 1.f : it->second;
}

void SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    Track& t = tracks_[track];
    t.animation = animation;
    t.loop = loop;
    t.time = 0;
    t.completed = false;
    t.queue.clear();
}

void SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loop,
                                     float delay) {
    Track& t = tracks_[track];
    // On an idle track the animation starts at once and the delay is not used.
    if (t.animation.empty()) {
        SetAnimation(track, animation, loop);
        return;
    }
    t.queue.push_back({animation, loop, delay});
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? kNone : it->second.animation;
}

float SkeletonAnimation::TrackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0.f : it->second.time;
}

bool SkeletonAnimation::IsComplete(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || it->second.completed;
}

void SkeletonAnimation::Update() {
    for (auto& [index, t] : tracks_) {
        if (t.animation.empty()) continue;
        // Time is not wrapped for loops, so TrackTime can exceed the duration.
        t.time += GameTime::kDeltaTime * timeScale;
        float length = Duration(t.animation);
        bool reachedEnd = t.time >= length;
        if (reachedEnd && !t.loop && !t.completed) {
            t.completed = true;
            if (onComplete) onComplete(index, t.animation);
        }
        // The next queued animation starts when the current one has played through once.
        if (!t.queue.empty() && t.time >= length + t.queue.front().delay) {
            Queued next = t.queue.front();
            t.queue.pop_front();
            t.animation = next.animation;
            t.loop = next.loop;
            t.time = 0;
            t.completed = false;
        }
    }
}
