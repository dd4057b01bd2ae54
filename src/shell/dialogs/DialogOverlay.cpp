/*
 * Keeps a dimming image over the camera's view, switched by the controller's notifications. SetOn
 * restarts the fade timer and Update raises the alpha from it. In a scene without a controller
 * nothing here switches the image on.
 */
#include "shell/dialogs/DialogOverlay.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/dialogs/DialogController.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiPalette.h"

void DialogOverlay::Awake() {
    overlay = object().GetComponent<UiImage>();
    // An image that came with the object keeps its own layer and tint.
    if (!overlay) {
        overlay = &object().AddComponent<UiImage>();
        overlay->color = UiPalette::kNight;
        overlay->layer = UiLayers::kDialogOverlay;
    }
    overlay->blocksPointer = true;
    overlay->enabled = false;
}

void DialogOverlay::Start() {
    dialogs_ = DialogController::In(scene());
    if (!dialogs_) return;
    opened_ = dialogs_->onDialogsOpened.Subscribe([this] { SetOn(true); });
    closed_ = dialogs_->onDialogsClosed.Subscribe([this] { SetOn(false); });
}

void DialogOverlay::SetOn(bool on) {
    // A second dialog opening over the first finds the image enabled, so the dimming does not
    // restart from clear.
    if (on && !overlay->enabled) shownFor_ = 0;
    overlay->enabled = on;
}

bool DialogOverlay::IsOn() const {
    return overlay && overlay->enabled;
}

void DialogOverlay::Update() {
    // Covers whatever the camera shows, including after a window resize.
    const Camera& cam = engine().camera();
    object().SetPosition({cam.center.x, cam.center.y, 0});
    overlay->size = {cam.HalfWidth() * 2 + 0.2f, cam.HalfHeight() * 2 + 0.2f, 0};
    shownFor_ += Engine::kDeltaTime;
    float t = std::min(1.f, shownFor_ / kFadeSeconds);
    // Halfway through the fade t is 0.5 and alpha 80; it then holds at 160.
    overlay->color.a = static_cast<uint8_t>(kDimAlpha * t);
}

void DialogOverlay::OnSceneLoaded(int) {
    SetOn(false);
}

void DialogOverlay::OnDestroy() {
    // The controller may be destroyed first, taking the subscriptions with it.
    if (DialogController* dialogs = dialogs_.Get()) {
        dialogs->onDialogsOpened.Unsubscribe(opened_);
        dialogs->onDialogsClosed.Unsubscribe(closed_);
    }
}
