#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class LauncherSkin;
class SkeletonAnimation;

// How the launcher comes onto a boss level: it rises in its "begin" animation with its barrel
// and ball window stowed, shows them once it has unfolded, and then idles.
class LauncherEntrance : public Component {
public:
    static constexpr float kUnfoldTime = 1.2f;

    Ref<SkeletonAnimation> body;
    Ref<LauncherSkin> skin;

    bool Done() const { return done_; }

    void Start() override;
    void Update() override;

private:
    int stepsLeft_ = 0;
    bool done_ = false;
};
