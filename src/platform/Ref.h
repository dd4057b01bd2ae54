#pragma once
#include <memory>

// A weak handle to a scene object or component. It reads as empty once the target has been
// destroyed, so "a destroyed leader counts as none" holds without any bookkeeping by callers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: a handle converts from the pointer it guards
        if (target) {
            life_ = target->LifeToken();
            ptr_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    std::weak_ptr<const void> life_;
    T* ptr_ = nullptr;
};
