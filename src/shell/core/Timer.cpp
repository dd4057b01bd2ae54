/*
 * Waits in a coroutine started on the owner, then runs the task unless the function it was given
 * is empty.
 */
#include "shell/core/Timer.h"

#include "platform/Component.h"
#include "platform/Routine.h"

namespace {
Routine RunLater(float delay, Timer::Task task) {
    if (delay == 0) {
        co_await NextFrame();
    } else {
        co_await Wait(delay);
    }
    if (task) task();
}
}  // namespace

void Timer::Schedule(Component& owner, float delay, Task task) {
    owner.StartRoutine(RunLater(delay, std::move(task)));
}
