#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

class UiText;

// A clock label counting seconds up or down while running; counting down past zero calls
// onCountDownComplete and stops.
class TimerText : public Component {
public:
    bool countUp = false;
    bool runOnStart = false;
    int timeValue = 0;  // seconds
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    std::function<void()> onCountDownComplete;
    bool isRunning = false;
    UiText* label = nullptr;  // found on the same object when not set

    void Awake() override;
    void Start() override;
    void Update() override;
    void Run() { isRunning = true; }
    void Stop() { isRunning = false; }
    void SetTime(int seconds);

    // "hh:mm:ss" with hours, else "mm:ss" (minutes then run past 59).
    static std::string Format(int seconds, bool showHour);

private:
    void Tick();
    void Show();
    int stepsIntoSecond_ = 0;
};
