#include "shell/navigation/ReplayButton.h"

#include "platform/Ref.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/SceneNavigation.h"

void ReplayButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    if (!showConfirmDialog || !DialogController::instance) {
        SceneNavigation::Reload(*this, useScreenFader);
        return;
    }
    Ref<ReplayButton> self(this);
    bool fader = useScreenFader;
    DialogController::instance->ShowYesNoDialog(
        kConfirmTitle, kConfirmMessage,
        [self, fader] {
            if (self) SceneNavigation::Reload(*self, fader);
        },
        nullptr, DialogShow::Stack);
}
