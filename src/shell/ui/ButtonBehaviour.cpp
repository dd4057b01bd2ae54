/*
 * Routes clicks of the button on the same object to a virtual handler, from Start until OnDestroy.
 */
#include "shell/ui/ButtonBehaviour.h"

#include "platform/Object.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/UiButton.h"

void ButtonBehaviour::Start() {
    button = object().GetComponent<UiButton>();
    // The call is virtual, so a subclass's override runs.
    if (button) subscription_ = button->onClick.Subscribe([this] { OnButtonClick(); });
}

void ButtonBehaviour::OnDestroy() {
    if (button) button->onClick.Unsubscribe(subscription_);
}

void ButtonBehaviour::OnButtonClick() {
    UiSound::Click(engine());
}
