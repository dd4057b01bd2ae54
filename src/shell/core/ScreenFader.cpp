/*
 * Covers the view with a dark rectangle whose opacity follows the animator's state. GotoScene
 * fades out, loads the scene when the timer ends, and OnSceneLoaded starts the fade-in if the
 * animator is in ScreenFader_Out by then. The animator drives the picture and Timer drives the
 * callbacks, both over the same DURATION, so the two lengths must stay equal.
 */
#include "shell/core/ScreenFader.h"

#include "platform/Animator.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/ui/UiLayers.h"

ScreenFader* ScreenFader::Of(Engine& engine) {
    return RunState::Of(engine).services.fader;
}

void ScreenFader::Awake() {
    RunState::Of(engine()).services.fader = this;
    animator = object().GetComponent<Animator>();
    if (!animator) {
        animator = &object().AddComponent<Animator>();
    }
    animator->AddState("ScreenFader_Clear");
    animator->AddState("ScreenFader_FadingOut", DURATION);
    animator->AddState("ScreenFader_Out");
    animator->AddState("ScreenFader_FadingIn", DURATION);
    // These two transitions name no source state and wait for a trigger; the two after them leave
    // their state once DURATION has passed.
    animator->AddTransition({.from = "", .to = "ScreenFader_FadingOut", .trigger = "fade_out"});
    animator->AddTransition({.from = "", .to = "ScreenFader_FadingIn", .trigger = "fade_in"});
    animator->AddTransition(
        {.from = "ScreenFader_FadingOut", .to = "ScreenFader_Out", .exitTime = DURATION});
    animator->AddTransition(
        {.from = "ScreenFader_FadingIn", .to = "ScreenFader_Clear", .exitTime = DURATION});
}

void ScreenFader::OnDestroy() {
    // A reference to the slot itself, so that the assignment below clears it in RunState, and only
    // if it still holds this fader.
    ScreenFader*& mine = RunState::Of(engine()).services.fader;
    if (mine == this) mine = nullptr;
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    animator->SetTrigger("fade_out");
    // FadeIn does not set this flag, so a fade-in is visible only after a fade-out has raised it.
    imageEnabled = true;
    Timer::Schedule(*this, DURATION, [done = std::move(onComplete)] {
        if (done) done();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    animator->SetTrigger("fade_in");
    Timer::Schedule(*this, DURATION, [this, done = std::move(onComplete)] {
        // Lowered before the callback, which therefore finds the overlay already off.
        imageEnabled = false;
        if (done) done();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    FadeOut([this, sceneIndex] { engine().LoadScene(sceneIndex); });
}

void ScreenFader::OnSceneLoaded(int) {
    // A scene loaded without a finished fade-out starts no fade-in.
    if (animator && animator->IsInState("ScreenFader_Out")) FadeIn(nullptr);
}

void ScreenFader::Draw(DrawList& out) const {
    if (!imageEnabled) return;
    const std::string& state = animator->CurrentState();
    // Full cover is the default and holds in ScreenFader_Out. Half way through a fade, about 0.185
    // s in, either direction gives 0.5.
    float alpha = 1.f;
    if (state == "ScreenFader_FadingOut") alpha = animator->NormalizedTime();
    if (state == "ScreenFader_FadingIn") alpha = 1.f - animator->NormalizedTime();
    if (state == "ScreenFader_Clear") alpha = 0.f;
    const Camera& cam = engine().camera();
    // The extra 0.1 makes the rectangle slightly larger than the view, so no strip shows at the
    // edges.
    out.Rect(cam.center, {cam.HalfWidth() * 2 + 0.1f, cam.HalfHeight() * 2 + 0.1f},
             Color(8, 12, 24).WithAlphaF(alpha), UiLayers::kFader);
}
