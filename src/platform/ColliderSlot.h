#pragma once
#include <optional>

#include "platform/Collider.h"

class Object;

// An object's optional trigger volume. Giving an object a volume tells its scene, which keeps
// the objects that have one at hand, so the contact step never walks every object.
class ColliderSlot {
public:
    explicit ColliderSlot(Object& owner) : owner_(owner) {}
    ColliderSlot(const ColliderSlot&) = delete;
    ColliderSlot& operator=(const ColliderSlot&) = delete;

    ColliderSlot& operator=(const Collider& collider);
    ColliderSlot& operator=(std::nullopt_t) {
        value_.reset();
        return *this;
    }
    explicit operator bool() const { return value_.has_value(); }
    Collider* operator->() { return &*value_; }
    const Collider* operator->() const { return &*value_; }
    Collider& operator*() { return *value_; }
    const Collider& operator*() const { return *value_; }

private:
    Object& owner_;
    std::optional<Collider> value_;
};
