#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Launcher;

// The launcher's body on a boss level, a trigger tagged "Cannon" on its touch area. It keeps
// the launcher from shooting for a moment while the level starts, and freezes it when a boss
// shot strikes it: shots are blocked for a time that depends on the shot's tag, and a "Ball"
// also slows the fixed-direction shots for a while. Every restore runs on its own clock and
// nothing cancels one, so an earlier, shorter restore frees the launcher during a later,
// longer freeze. The restores stand still while the field is paused.
class LauncherBody : public Component {
public:
    static constexpr const char* kTag = "Cannon";
    static constexpr float kRadius = 0.55f;
    static constexpr float kStartBlock = 3.0f;
    static constexpr float kSlowFactor = 0.3f;
    static constexpr float kSlowTime = 2.5f;

    // What a shot with a tag does to the launcher.
    struct Hit {
        const char* tag;
        float blockedFor;
        bool slows;
    };
    static constexpr Hit kHits[] = {
        {"Ball", 1.0f, true},
        {"Ball1", 2.5f, false},
        {"BallLaser", 4.0f, false},
    };
    // The row for a tag, or none when such a shot leaves the launcher alone.
    static const Hit* HitOf(std::string_view tag);

    Ref<Launcher> launcher;
    // The shot speed factor the level started with, which a slow-down returns to.
    float normalShotSpeed = 1;

    // Whether a hit is keeping shots blocked now; the skin ices the launcher over meanwhile.
    bool Frozen() const { return frozen_; }

    // A shot with this tag struck the launcher: what boss shots call on arrival.
    void Struck(std::string_view tag);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Object& other) override;

private:
    struct Restore {
        int stepsLeft;
        std::function<void()> apply;
    };
    void After(float seconds, std::function<void()> apply);
    void AllowShots();

    std::vector<Restore> restores_;
    bool frozen_ = false;
};
