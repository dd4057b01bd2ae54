#pragma once
#include <functional>

#include "shell/dialogs/Dialog.h"

// A question with two answers; either answer runs its callback (if any) and closes.
class YesNoDialog : public Dialog {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    virtual void OnYesClick();
    virtual void OnNoClick();
};
