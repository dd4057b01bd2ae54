/*
 * Plays queued messages one after another. ShowMessage pushes and calls ShowNext, which returns
 * while a message is up; timers then lead through Hide and CompleteHiding back to ShowNext, so the
 * queue drains by itself. Messages that cannot be shown yet wait in RunState or storeNotice_ until
 * a toast starts.
 */
#include "shell/core/Toast.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Render.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kTextHeight = 0.26f;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void Toast::Awake() {
    onScreen_ = this;
    animator_ = object().GetComponent<Animator>();
    if (!animator_) animator_ = &object().AddComponent<Animator>();
    Scene& s = scene();
    if (!backgroundTransform) backgroundTransform = &s.CreateObject("ToastBackground", &object());
    if (!messageTransform) messageTransform = &s.CreateObject("ToastMessage", &object());
    for (Object* child : object().Children()) {
        child->SetActive(false);
    }
}

void Toast::OnDestroy() {
    // Another toast may have taken the pointer in its own Awake, so it is cleared by its current
    // holder alone.
    if (onScreen_ == this) onScreen_ = nullptr;
}

void Toast::ShowOnNextScene(Engine& engine, const std::string& msg) {
    RunState::Of(engine).toastForNextScene = msg;
}

void Toast::ShowStoreNotice(const std::string& msg, float seconds) {
    if (onScreen_) {
        onScreen_->ShowMessage(msg, seconds);
    } else {
        // One notice is kept: a second one before a toast starts replaces the first, and the
        // requested seconds are dropped for kNextSceneSeconds.
        storeNotice_ = msg;
    }
}

void Toast::Start() {
    // The scene that asked for the message may still have its own toast; the message is for
    // whichever toast starts next, which is the new scene's.
    for (std::string* pending : {&RunState::Of(engine()).toastForNextScene, &storeNotice_}) {
        if (pending->empty()) continue;
        ShowMessage(*pending, kNextSceneSeconds);
        // Cleared once queued, so the next scene's toast does not repeat it.
        pending->clear();
    }
}

void Toast::ShowMessage(const std::string& msg, float time) {
    queue.push({msg, time});
    ShowNext();
}

void Toast::ShowNext() {
    // isShowing stays true through the fade-out, so a message arriving then waits for
    // CompleteHiding.
    if (queue.empty() || isShowing) return;
    AToast next = queue.front();
    queue.pop();
    message_ = next.msg;
    // Width follows the text: its preferred width plus 30 design pixels.
    backgroundWidth_ = engine().render().MeasureText(message_, kTextHeight) * 100.f + 30.f;
    for (Object* child : object().Children()) {
        child->SetActive(true);
    }
    animator_->SetBool("show", true);
    flagChangedAt_ = engine().Time();
    Timer::Schedule(*this, next.time, [this] { Hide(); });
    isShowing = true;
}

void Toast::Hide() {
    animator_->SetBool("show", false);
    flagChangedAt_ = engine().Time();
    // The fade takes 0.25 s of this second, leaving a gap of 0.75 s before the next message.
    Timer::Schedule(*this, 1.0f, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    for (Object* child : object().Children()) {
        child->SetActive(false);
    }
    isShowing = false;
    ShowNext();
}

void Toast::Draw(DrawList& out) const {
    if (!isShowing || !backgroundTransform || !backgroundTransform->IsActiveSelf()) return;
    float since = static_cast<float>(engine().Time() - flagChangedAt_);
    float fade = std::min(1.f, since / kFadeSeconds);
    // Both directions share one ramp: 0.1 s after the flag changed, fade is 0.4, so alpha is 0.4
    // coming in and 0.6 going out.
    float alpha = animator_->GetBool("show") ? fade : 1.f - fade;
    Vec3 pos = object().Position();
    out.Rect(pos, {backgroundWidth_ / 100.f, 0.5f}, Color(20, 28, 48, 225).WithAlphaF(alpha),
             UiLayers::kToast, 0.2f);
    out.Text(message_, pos, kTextHeight, Color(245, 240, 225).WithAlphaF(alpha), TextAlign::Center,
             UiLayers::kToast);
}
