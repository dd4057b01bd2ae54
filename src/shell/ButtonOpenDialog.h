#pragma once
#include "shell/DialogShow.h"
#include "shell/DialogType.h"
#include "shell/MyButton.h"

// Opens the dialog of a slot (the settings dialog on the home screen).
class ButtonOpenDialog : public MyButton {
public:
    DialogType dialogType = DialogType::Settings;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

    void OnButtonClick() override;
};
