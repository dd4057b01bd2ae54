#pragma once
#include "shell/dialogs/DialogShow.h"
#include "shell/dialogs/DialogSlot.h"
#include "shell/ui/ButtonBehaviour.h"

// Opens the dialog of a slot (the settings dialog on the home screen).
class OpenDialogButton : public ButtonBehaviour {
public:
    DialogSlot dialogType = DialogSlot::Settings;
    DialogShow dialogShow = DialogShow::IfNoneShowing;

    void OnButtonClick() override;
};
