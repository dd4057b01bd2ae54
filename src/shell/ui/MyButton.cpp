/*
 * Plays the click sound for the button on the same object; the subscription made in Start is ended
 * in OnDestroy.
 */
#include "shell/ui/MyButton.h"

#include "platform/Object.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/UiButton.h"

void MyButton::Start() {
    button = object().GetComponent<UiButton>();
    if (button) subscription_ = button->onClick.Subscribe([this] { OnButtonClick(); });
}

void MyButton::OnDestroy() {
    if (button) button->onClick.Unsubscribe(subscription_);
}

void MyButton::OnButtonClick() {
    UiSound::Click();
}
