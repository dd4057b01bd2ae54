/*
 * Takes one pop-up from waking to destruction. Awake ensures an animator and registers with the
 * back key, Show triggers the entrance, Update turns the animator's state into a scale, and Close
 * leads to FinishClosing, at once or after the hiding animation. isShowing stops a second close,
 * while closing_ stays set so that the controller does not bring the dialog back.
 */
#include "shell/dialogs/Dialog.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Ease.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/ui/BackKey.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiText.h"

namespace {
constexpr float kHiddenScale = 0.72f;

// The look of a dialog coming and going; a template may bring its own animator instead.
void AddStandardAnimation(Animator& a) {
    a.AddState(Dialog::kIdle);
    a.AddState("Show", Dialog::kShowSeconds);
    a.AddState("Hide", Dialog::kHideSeconds);
    a.AddState("Hidden");
    a.AddTransition({.from = Dialog::kIdle, .to = "Show", .trigger = "show"});
    a.AddTransition({.from = Dialog::kIdle, .to = "Hide", .trigger = "hide"});
    a.AddTransition({.from = "Show", .to = Dialog::kIdle, .exitTime = Dialog::kShowSeconds});
    a.AddTransition({.from = "Hide", .to = "Hidden", .exitTime = Dialog::kHideSeconds});
}

void SetLabel(const Ref<Object>& holder, const std::string& text) {
    // A missing holder or label is skipped silently, so a dialog without a title still works.
    if (!holder) return;
    if (auto* label = holder->GetComponent<UiText>()) label->SetText(text);
}
}  // namespace

void Dialog::Awake() {
    if (!anim) anim = object().GetComponent<Animator>();
    if (!anim) {
        anim = &object().AddComponent<Animator>();
        AddStandardAnimation(*anim);
        // Filled in just for the standard animator; a template with its own animator and a length
        // of 0 closes at once.
        if (hidingAnimation == 0) hidingAnimation = kHideSeconds;
    }
    BackKey::AddScreen(*this, *this);
}

void Dialog::OnDestroy() {
    BackKey::RemoveScreen(*this, *this);
}

bool Dialog::BackKeyScreenUp() const {
    return isShowing && object().ActiveInHierarchy();
}

int Dialog::BackKeyScreenLayer() const {
    return UiLayers::kDialog;
}

void Dialog::OnBackKey() {
    if (dialogType != DialogSlot::Result) Close();
}

void Dialog::Start() {
    completeSubscription_ = onDialogCompleteClosed.Subscribe([this] { OnDialogCompleteClosed(); });
}

void Dialog::Update() {
    BackKey::TakenByScreen(engine());
    AnimateScale();
}

void Dialog::AnimateScale() {
    if (!anim) return;
    float t = anim->NormalizedTime();
    float s = 1.f;
    if (anim->IsInState("Show")) {
        // The scale starts at 0.72 and ends at 1; OutBack overshoots 1 on the way.
        s = kHiddenScale + (1.f - kHiddenScale) * ApplyEase(Ease::OutBack, t);
    }
    if (anim->IsInState("Hide")) s = 1.f - (1.f - kHiddenScale) * ApplyEase(Ease::InQuad, t);
    if (anim->IsInState("Hidden")) s = kHiddenScale;
    object().localScale = {s, s, 1};
}

bool Dialog::IsIdle() const {
    return anim && anim->IsInState(kIdle);
}

void Dialog::Show() {
    // A dialog that is already animating is not triggered again, and its listeners are not told
    // twice.
    if (IsIdle()) {
        isShowing = true;
        anim->SetTrigger("show");
        AnimateScale();
        onDialogOpened.Invoke(*this);
    }
    // Also when the dialog comes back from under another: the banner follows the one in front.
    const ServiceHooks& hooks = RunState::Of(engine()).hooks;
    const auto& banner = showsBanner ? hooks.showBigBanner : hooks.hideBigBanner;
    if (banner) banner();
}

void Dialog::Close() {
    if (!isShowing) return;
    // Cleared before any listener runs, so a listener that calls Close again returns at the first
    // check.
    isShowing = false;
    closing_ = true;
    // The "hide" transition of the standard animator starts from idle, so a dialog closed during
    // its entrance skips the animation and finishes now.
    if (IsIdle() && hidingAnimation > 0) {
        anim->SetTrigger("hide");
        // Owned by the dialog: a scene change that takes the dialog away drops the finish too.
        Timer::Schedule(*this, hidingAnimation, [this] { FinishClosing(); });
    } else {
        FinishClosing();
    }
    const ServiceHooks& hooks = RunState::Of(engine()).hooks;
    if (hooks.hideBigBanner) hooks.hideBigBanner();
}

void Dialog::FinishClosing() {
    onDialogClosed.Invoke(*this);
    // Listeners above still see the dialog before it is destroyed. The object must outlast this
    // call, because the next line uses a member.
    scene().Destroy(object());
    onDialogCompleteClosed.Invoke();
}

void Dialog::Hide() {
    object().SetActive(false);
    // Close does nothing on a hidden dialog until Show sets this again.
    isShowing = false;
    // A dialog hidden halfway through its entrance must still be able to come back animated.
    if (anim && anim->IsInState("Show")) anim->Play(kIdle);
}

void Dialog::OnDialogCompleteClosed() {
    onDialogCompleteClosed.Unsubscribe(completeSubscription_);
}

void Dialog::SetTitle(const std::string& text) {
    SetLabel(title, text);
}
void Dialog::SetMessage(const std::string& text) {
    SetLabel(message, text);
}
