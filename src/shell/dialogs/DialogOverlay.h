#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/core/Multicast.h"

class DialogController;
class UiImage;

// Dims the screen behind dialogs and swallows taps meant for what is under it. It follows the
// scene's controller's notifications: on when a dialog is shown, off when the last one has closed.
class DialogOverlay : public Component {
public:
    static constexpr float kFadeSeconds = 0.18f;
    static constexpr uint8_t kDimAlpha = 160;

    UiImage* overlay = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSceneLoaded(int buildIndex) override;
    void OnDestroy() override;
    bool IsOn() const;

private:
    void SetOn(bool on);
    Ref<DialogController> dialogs_;
    Multicast<>::Handle opened_ = 0, closed_ = 0;
    float shownFor_ = 0;
};
