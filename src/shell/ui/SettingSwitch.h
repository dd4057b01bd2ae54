#pragma once
#include <functional>

#include "platform/Ref.h"
#include "shell/ui/ButtonBehaviour.h"

class UiText;

// A setting that is on or off, on a button that says "On" or "Off" in words as well as in its
// colour. It reads the setting when it first shows and writes it on every click.
class SettingSwitch : public ButtonBehaviour {
public:
    std::function<bool()> read;
    std::function<void(bool)> write;
    Ref<UiText> stateText;

    void Start() override;
    void OnButtonClick() override;
    bool IsOn() const { return on_; }

private:
    void ShowState();
    bool on_ = false;
};
