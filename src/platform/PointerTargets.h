#pragma once
#include <cstdint>
#include <vector>

#include "platform/Vec3.h"

class Component;
class Object;
class PointerTarget;

// A scene's pointer targets, in the order a walk over its objects (by creation) and their
// components would meet them, and the one on top under the pointer. That answer is worked out
// once per step for a point, and again only when targets come or go or objects are shown or
// hidden, since every button asks it every step.
class PointerTargets {
public:
    struct Entry {
        Component* component;
        PointerTarget* target;
        const Object* object;  // the component's, at hand for the cheap test that comes first
    };

    void Add(Component& component, PointerTarget& target);
    // Moves the entry of `component` (if it has one) to `next`.
    void MoveTo(PointerTargets& next, Component& component);
    // Drops the entries of components that have been removed.
    void DropRemoved();
    // Something that may change the answer happened: targets came or went, or objects that
    // hold targets were shown, hidden or marked for removal.
    void Changed() { ++version_; }
    // Whether `root` or anything under it holds a pointer target.
    static bool AnyIn(const Object& root);

    // The component on top at `world` among the targets that catch the pointer; in a tie of
    // layers the one listed later (drawn later) wins. Null when none is there.
    Component* TopmostAt(Vec3 world, int64_t step);
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    Component* Search(Vec3 world) const;

    std::vector<Entry> entries_;
    uint64_t version_ = 0;
    struct Answer {
        bool valid = false;
        int64_t step = 0;
        uint64_t version = 0;
        float x = 0, y = 0;
        Component* top = nullptr;
    };
    Answer last_;
};
