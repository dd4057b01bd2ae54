#pragma once
#include <functional>

class Component;

// One-shot delayed tasks on game time, bound to an owner: when the owner is destroyed or its
// object deactivated before the task is due, the task never runs.
class Timer {
public:
    using Task = std::function<void()>;

    // Runs `task` once after `delay` seconds; a delay of exactly 0 means the next step, never
    // inside this call.
    static void Schedule(Component& owner, float delay, Task task);
};
