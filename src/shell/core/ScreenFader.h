#pragma once
#include <functional>

#include "platform/Component.h"

class Animator;

// A full-screen overlay that fades the picture out before a scene change and back in after.
// Its animator has the triggers "fade_out" and "fade_in" and the state "ScreenFader_Out".
class ScreenFader : public Component {
public:
    static constexpr float DURATION = 0.37f;
    // The run's fader, or null before the services object is made.
    static ScreenFader* Of(Engine& engine);

    void Awake() override;
    void OnDestroy() override;
    void OnSceneLoaded(int buildIndex) override;
    void Draw(DrawList& out) const override;

    void FadeOut(std::function<void()> onComplete);
    void FadeIn(std::function<void()> onComplete);
    void GotoScene(int sceneIndex);

    bool imageEnabled = false;
    Animator* animator = nullptr;
};
