/*
 * Ties a component to the UiButton on its own object, from Start until OnDestroy. The subscribed
 * handler holds this, so it must be removed before the component goes.
 */
#include "shell/MyButton.h"

#include "platform/Object.h"
#include "shell/UiButton.h"
#include "shell/UiSound.h"

void MyButton::Start() {
    button = object().GetComponent<UiButton>();
    // OnButtonClick is virtual, so a click reaches the subclass's override.
    if (button) subscription_ = button->onClick.Subscribe([this] { OnButtonClick(); });
}

void MyButton::OnDestroy() {
    if (button) button->onClick.Unsubscribe(subscription_);
}

void MyButton::OnButtonClick() {
    UiSound::Click();
}
