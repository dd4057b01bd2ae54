#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/core/Multicast.h"
#include "shell/dialogs/DialogSlot.h"
#include "shell/ui/BackKeyScreen.h"

class Animator;
class Object;

// The base of every pop-up. A dialog is created from its template, animated in by the
// animator's "show" trigger, closes once (animated by "hide" when it has a hiding animation)
// and is destroyed when closed. The back key closes any dialog but the level result, which
// still takes the press so nothing behind it acts on it.
class Dialog : public Component, public BackKeyScreen {
public:
    // States and triggers of the standard dialog animator.
    static constexpr const char* kIdle = "Idle";
    static constexpr float kShowSeconds = 0.28f;
    static constexpr float kHideSeconds = 0.18f;

    Animator* anim = nullptr;
    // Length in seconds of the closing animation; 0 closes at once.
    float hidingAnimation = 0;
    // Whether the centre banner comes with this dialog. A dialog that comes with it keeps
    // everything to read or press clear of the banner's band; one whose controls fill the
    // middle of the screen (the shop, the settings) goes without.
    bool showsBanner = true;
    // Objects carrying the title and message labels; either may be empty.
    Ref<Object> title;
    Ref<Object> message;

    Multicast<Dialog&> onDialogOpened;
    Multicast<Dialog&> onDialogClosed;
    Multicast<> onDialogCompleteClosed;

    DialogSlot dialogType = DialogSlot::Ok;
    bool isShowing = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool BackKeyScreenUp() const override;
    int BackKeyScreenLayer() const override;
    void OnBackKey() override;

    virtual void Show();
    virtual void Close();
    void Hide();
    bool IsShowing() const { return isShowing; }
    bool IsIdle() const;
    // True from Close until the object is gone.
    bool IsClosing() const { return closing_; }

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);

protected:
    virtual void OnDialogCompleteClosed();

private:
    void FinishClosing();
    void AnimateScale();

    bool closing_ = false;
    Multicast<>::Handle completeSubscription_ = 0;
};
