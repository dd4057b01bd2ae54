#pragma once
#include "platform/Vec3.h"

// Something the pointer can land on (the interface's elements). Components that are one say so
// through Component::AsPointerTarget, and their scene keeps them in an index.
class PointerTarget {
public:
    // Whether it takes the pointer at all just now (shown, enabled, not on its way out).
    virtual bool CatchesPointer() const = 0;
    // Whether a world point lies on it.
    virtual bool HitTest(Vec3 world) const = 0;
    // The layer it is drawn in: the higher one gets the pointer.
    virtual int PointerLayer() const = 0;

protected:
    ~PointerTarget() = default;
};
