#pragma once
#include "platform/Component.h"
#include "shell/core/Multicast.h"

class UiButton;

// The base of the game's buttons: hooks OnButtonClick to the button on the same object.
// The base click only plays the button sound; subclasses call it first, then do their work.
class ButtonBehaviour : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    virtual void OnButtonClick();

protected:
    UiButton* button = nullptr;

private:
    Multicast<>::Handle subscription_ = 0;
};
