#include "platform/Input.h"

void Input::PointerMoved(float x, float y) {
    pending_.push_back({Kind::Move, x, y});
}
void Input::PointerDown(float x, float y) {
    pending_.push_back({Kind::Down, x, y});
}
void Input::PointerUp(float x, float y) {
    pending_.push_back({Kind::Up, x, y});
}
void Input::BackPressed() {
    pending_.push_back({Kind::Back, 0, 0});
}
void Input::Wheel(float amount) {
    pending_.push_back({Kind::Wheel, amount, 0});
}

void Input::ActionDown(Action action) {
    pending_.push_back({Kind::ActionDown, 0, 0, action});
}
void Input::ActionUp(Action action) {
    pending_.push_back({Kind::ActionUp, 0, 0, action});
}

void Input::BeginStep() {
    pressed_ = released_ = back_ = false;
    wheel_ = 0;
    for (ActionState& a : actions_) {
        a.pressed = false;
    }
    for (const Event& e : pending_) {
        switch (e.kind) {
            case Kind::Move:
                x_ = e.x, y_ = e.y;
                break;
            case Kind::Down:
                x_ = e.x, y_ = e.y;
                // A press and release inside one step still counts as a press.
                pressed_ = true;
                held_ = true;
                break;
            case Kind::Up:
                x_ = e.x, y_ = e.y;
                released_ = true;
                held_ = false;
                break;
            case Kind::Back:
                back_ = true;
                break;
            case Kind::Wheel:
                wheel_ += e.x;
                break;
            case Kind::ActionDown: {
                ActionState& a = actions_[Index(e.action)];
                // Only the first holder presses; a second device joining in does not.
                if (a.holders++ == 0) a.pressed = true;
                if (e.action == Action::Back) back_ = true;
                break;
            }
            case Kind::ActionUp: {
                ActionState& a = actions_[Index(e.action)];
                // A release never seen pressed (a key held when the window opened) is ignored.
                if (a.holders > 0) --a.holders;
                break;
            }
        }
    }
    pending_.clear();
    for (ActionState& a : actions_) {
        // A tap shorter than a step still counts as held for that step, so it moves the aim;
        // a new press starts the count again even right after a tap.
        a.heldSteps = a.pressed ? 1 : (a.holders > 0 ? a.heldSteps + 1 : 0);
        if (a.pressed || a.heldSteps == 0) a.consumed = false;
    }
}
