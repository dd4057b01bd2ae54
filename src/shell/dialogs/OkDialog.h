#pragma once
#include <functional>

#include "shell/dialogs/Dialog.h"

// A message with one button.
class OkDialog : public Dialog {
public:
    std::function<void()> onOkClick;

    virtual void OnOkClick();
};
