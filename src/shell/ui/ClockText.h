#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

class Routine;
class UiText;

// Counts down what is left of an action's waiting period (which survives restarts), then shows
// `contentWhenComplete` and calls onClockComplete.
class ClockText : public Component {
public:
    std::string action;
    double duration = 0;  // seconds
    std::string contentWhenComplete;
    bool availableFirstTime = false;
    std::function<void()> onClockComplete;
    UiText* label = nullptr;  // found on the same object when not set

    void Awake() override;
    void ShowClockText();
    const std::string& Shown() const { return shown_; }

private:
    Routine CountDown(int remaining, int generation);
    void Show(const std::string& text);
    void Complete();

    std::string shown_;
    int generation_ = 0;  // a new ShowClockText ends the previous count
};
