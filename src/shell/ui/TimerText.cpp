/*
 * Turns engine steps into whole seconds: Update gathers steps, Tick moves the value or ends the
 * countdown, and Show writes the label.
 */
#include "shell/ui/TimerText.h"

#include <algorithm>
#include <cstdio>

#include "platform/GameTime.h"
#include "platform/Object.h"
#include "shell/ui/UiText.h"

std::string TimerText::Format(int seconds, bool showHour) {
    seconds = std::max(0, seconds);
    char text[32];
    if (showHour) {
        // 3725 seconds gives 01:02:05 here and 62:05 in the branch without hours.
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    }
    return text;
}

void TimerText::Awake() {
    if (!label) label = object().GetComponent<UiText>();
}

void TimerText::Start() {
    if (runOnStart) isRunning = true;
    Show();
}

void TimerText::SetTime(int seconds) {
    timeValue = seconds;
    // Drops the partial second, so a running clock shows the new time for a full second.
    stepsIntoSecond_ = 0;
    Show();
}

void TimerText::Update() {
    if (!isRunning) return;
    // Whole steps, not summed float seconds, so a second is exactly 60 steps.
    if (++stepsIntoSecond_ < GameTime::kStepsPerSecond) return;
    stepsIntoSecond_ = 0;
    Tick();
}

void TimerText::Tick() {
    if (countUp) {
        ++timeValue;
    } else if (timeValue <= 0) {
        // Zero stays up for a full second: from 2 the ticks give 1, then 0, and the third
        // completes. Stopping before the callback lets the callback start the clock again.
        isRunning = false;
        if (onCountDownComplete) onCountDownComplete();
        return;
    } else {
        --timeValue;
    }
    Show();
}

void TimerText::Show() {
    if (label) label->SetText(Format(timeValue, showHour));
}
