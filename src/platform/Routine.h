#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/GameTime.h"

class Component;

// A timed routine: a coroutine that waits on game time. Write it as a member function that
// returns Routine and uses `co_await Wait(seconds)` or `co_await NextFrame()`, then hand it to
// Component::StartRoutine. It reads top to bottom instead of as a state machine.
class Routine {
public:
    struct promise_type {
        int waitSteps = 1;
        // Set while the routine waits for a condition rather than a time.
        std::function<bool()> until;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Waits `seconds` of game time (at least one step).
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitSteps = GameTime::StepsFor(seconds);
    }
    void await_resume() const noexcept {}
};

// Waits until the next step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSteps = 1; }
    void await_resume() const noexcept {}
};

// Waits until `holds` is true: it is asked once every step from the next one on, and the
// routine goes on in the first step where it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> holds) : holds(std::move(holds)) {}
    std::function<bool()> holds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().waitSteps = 1;
        h.promise().until = std::move(holds);
    }
    void await_resume() const noexcept {}
};

// Keeps the running routines and resumes those that are due, in the order they were started.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    ~RoutineRunner() { Clear(); }

    void Start(Component& owner, Routine routine, int64_t now);
    void RunDue(int64_t now);
    void Clear();
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        std::weak_ptr<const void> ownerLife;
        Component* owner;
        uint32_t epoch;
        int64_t due;
    };
    bool OwnerGone(const Entry& e) const;
    std::vector<Entry> entries_;
};
