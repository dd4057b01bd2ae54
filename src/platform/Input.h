#pragma once
#include <array>
#include <vector>

#include "platform/Action.h"
#include "platform/Vec3.h"

// The player's input as the simulation sees it during one step: a primary pointer (the left
// mouse button or a touch), the back key, the mouse wheel and the actions of keys and pads. The
// window, a test, a script or the bot feed events; the engine turns them into this step's state
// before anything reads it.
class Input {
public:
    // Feeding, at any time between steps. Positions are screen pixels (y down).
    void PointerMoved(float x, float y);
    void PointerDown(float x, float y);
    void PointerUp(float x, float y);
    void BackPressed();
    void Wheel(float amount);
    // A key or button bound to `action` went down or up. Several may hold one action (a key
    // and a pad): it is held while any of them is.
    void ActionDown(Action action);
    void ActionUp(Action action);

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
    bool ActionHeld(Action a) const { return Live(a) && actions_[Index(a)].holders > 0; }
    bool ActionPressedThisStep(Action a) const { return Live(a) && actions_[Index(a)].pressed; }
    // Steps the action has been held, this one included; 0 when it is not held.
    int ActionHeldSteps(Action a) const { return Live(a) ? actions_[Index(a)].heldSteps : 0; }
    // The same, also after a reader spent the action: for that reader, which times the hold
    // itself (a held arrow repeating on a menu).
    int ActionHeldStepsEvenIfSpent(Action a) const { return actions_[Index(a)].heldSteps; }
    // One press does one thing: a reader that acted on it (a focused button was pressed)
    // hides it from the readers after it until it is let go, so the shot that the same key
    // fires in play does not follow the click that closed a dialog.
    void ConsumeAction(Action a) { actions_[Index(a)].consumed = true; }

private:
    enum class Kind { Move, Down, Up, Back, Wheel, ActionDown, ActionUp };
    struct Event {
        Kind kind;
        float x, y;
        Action action = Action::Fire;
    };
    struct ActionState {
        int holders = 0;
        int heldSteps = 0;
        bool pressed = false;
        bool consumed = false;
    };
    static size_t Index(Action a) { return static_cast<size_t>(a); }
    bool Live(Action a) const { return !actions_[Index(a)].consumed; }

    std::array<ActionState, kActionCount> actions_{};
    std::vector<Event> pending_;
    bool held_ = false, pressed_ = false, released_ = false, back_ = false;
    float x_ = 0, y_ = 0, wheel_ = 0;
};
