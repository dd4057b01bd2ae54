#pragma once
#include <vector>

#include "Vec3.h"

// The player's input as the simulation sees it during one step: a primary pointer (the left
// mouse button or a touch), the back key and the mouse wheel. The window, a test, a script or
// the bot feed events; the engine turns them into this step's state before anything reads it.
class Input {
public:
    // Feeding, at any time between steps. Positions are screen pixels (y down).
    void PointerMoved(float x, float y);
    void PointerDown(float x, float y);
    void PointerUp(float x, float y);
    void BackPressed();
    void Wheel(float amount);

    // Called by the engine at the start of each step.
    void BeginStep();

    // Reading, during a step.
    bool PointerHeld() const { return held_; }
    bool PointerPressedThisStep() const { return pressed_; }
    bool PointerReleasedThisStep() const { return released_; }
    float PointerX() const { return x_; }
    float PointerY() const { return y_; }
    bool BackPressedThisStep() const { return back_; }
    float WheelThisStep() const { return wheel_; }

private:
    enum class Kind { Move, Down, Up, Back, Wheel };
    struct Event {
        Kind kind;
        float x, y;
    };
    std::vector<Event> pending_;
    bool held_ = false, pressed_ = false, released_ = false, back_ = false;
    float x_ = 0, y_ = 0, wheel_ = 0;
};
