/*
 * Runs coroutines on step counts. Start runs one up to its first wait and stores it with its due
 * step; RunDue resumes those that are due and destroys those whose owner has gone, was deactivated
 * or is inactive. The runner owns each stored handle, and a null handle marks an entry to be
 * erased.
 */
#include "platform/Routine.h"

#include "platform/Component.h"
#include "platform/Object.h"

bool RoutineRunner::OwnerGone(const Entry& e) const {
    // Checked first, because the raw owner pointer may dangle once the token has expired.
    if (e.ownerLife.expired()) return true;
    if (e.owner->RoutineEpoch() != e.epoch) return true;  // its object was deactivated
    return !e.owner->object().ActiveInHierarchy();
}

void RoutineRunner::Start(Component& owner, Routine routine, int64_t now) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (!owner.object().ActiveInHierarchy()) {
        h.destroy();
        return;
    }
    h.resume();
    if (h.done()) {
        h.destroy();
        return;
    }
    entries_.push_back(
        {h, owner.LifeToken(), &owner, owner.RoutineEpoch(), now + h.promise().waitSteps});
}

void RoutineRunner::RunDue(int64_t now) {
    // Resuming may start new routines, which append; they are not due before the next step.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].handle) continue;
        if (OwnerGone(entries_[i])) {
            entries_[i].handle.destroy();
            entries_[i].handle = nullptr;
            continue;
        }
        if (entries_[i].due > now) continue;
        // Copied because the resume may append to entries_ and move its storage.
        Routine::Handle h = entries_[i].handle;
        if (auto& until = h.promise().until) {
            if (!until()) {
                entries_[i].due = now + 1;
                continue;
            }
            // Cleared so that a later timed wait is not taken for a condition.
            until = nullptr;
        }
        h.resume();
        if (h.done()) {
            h.destroy();
            entries_[i].handle = nullptr;
        } else {
            entries_[i].due = now + h.promise().waitSteps;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineRunner::Clear() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
    entries_.clear();
}
