/*
 * Shows the remaining wait through a routine that wakes once a second, or completes at once when
 * the action is already available.
 */
#include "shell/ui/ClockText.h"

#include <cmath>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "shell/core/CUtils.h"
#include "shell/ui/TimerText.h"
#include "shell/ui/UiText.h"

void ClockText::Awake() {
    if (!label) label = object().GetComponent<UiText>();
}

void ClockText::ShowClockText() {
    ++generation_;
    if (CUtils::IsActionAvailable(action, duration, availableFirstTime)) {
        Complete();
        return;
    }
    // Only whole elapsed seconds are taken off: a duration of 60 with 12.7 elapsed starts at 48.
    double since = std::trunc(CUtils::GetActionDeltaTime(action));
    StartRoutine(CountDown(static_cast<int>(duration - since), generation_));
}

Routine ClockText::CountDown(int remaining, int generation) {
    while (remaining > 0) {
        Show(TimerText::Format(remaining, true));
        co_await Wait(1.0f);
        // Checked right after the wait, so an outdated count neither writes the label again nor
        // completes.
        if (generation != generation_) co_return;
        remaining -= 1;
    }
    Complete();
}

void ClockText::Complete() {
    Show(contentWhenComplete);
    if (onClockComplete) onClockComplete();
}

void ClockText::Show(const std::string& text) {
    shown_ = text;
    if (label) label->SetText(text);
}
