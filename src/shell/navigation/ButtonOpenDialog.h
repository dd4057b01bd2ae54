#pragma once
#include "shell/dialogs/DialogShow.h"
#include "shell/dialogs/DialogType.h"
#include "shell/ui/MyButton.h"

// Opens the dialog of a slot (the settings dialog on the home screen).
class ButtonOpenDialog : public MyButton {
public:
    DialogType dialogType = DialogType::Settings;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

    void OnButtonClick() override;
};
