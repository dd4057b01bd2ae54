#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class LauncherBody;
class SkeletonAnimation;

// Draws the launcher in the skin of its grade, posed by the animation on its skeleton's track
// 1: "begin<g>" rises from below and unfolds its halo, "idle<g>" breathes a slow glow,
// "dongbang<g>" shakes under a frost crust and "ban<g>" recoils behind a muzzle flash. The
// crust stays for as long as a hit keeps shots blocked, not only while the animation runs.
class LauncherSkin : public Component {
public:
    // The poses, read from an animation's name: its kind, then the grade's digits.
    enum class Pose { Begin, Idle, Frozen, Firing };
    struct Look {
        Pose pose = Pose::Idle;
        int grade = 1;
        float time = 0;
    };
    static constexpr int kGrades = 3;
    static constexpr float kBeginTime = 1.2f, kIdleTime = 2.0f, kFrozenShake = 0.4f,
                           kRecoilTime = 0.25f;

    // What an animation name shows; names it does not know show the idle of `fallbackGrade`.
    static Look LookOf(const std::string& animation, float time, int fallbackGrade);
    // Gives the skeleton every grade's animation lengths.
    static void SetDurations(SkeletonAnimation& body);

    Ref<SkeletonAnimation> body;
    Ref<LauncherBody> hits;
    // The barrel and the ball window; the entrance stows them while the launcher rises.
    bool partsShown = true;

    Look Current() const;
    bool ShowsFrost() const;

    void Update() override;
    void Draw(DrawList& out) const override;

private:
    // How far the barrel has slid out, 0..1.
    float barrelOut_ = 1;
};
