#include "Input.h"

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

void Input::BeginStep() {
    pressed_ = released_ = back_ = false;
    wheel_ = 0;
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
        }
    }
    pending_.clear();
}
