#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ease.h"
#include "platform/Vec3.h"

class Object;
class Component;

// One running tween. Configure it right after creating it; it runs from the next tween phase.
class Tween {
public:
    enum class Kind { Move, MoveLocal, Scale, Value, Path };

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // Treat the time given at creation as a speed in units per second.
    Tween& SetSpeedBased() {
        speedBased_ = true;
        return *this;
    }
    Tween& OnUpdate(std::function<void(float value)> f) {
        onUpdate_ = std::move(f);
        return *this;
    }
    Tween& OnComplete(std::function<void()> f) {
        onComplete_ = std::move(f);
        return *this;
    }
    uint64_t Id() const { return id_; }

private:
    friend class TweenManager;
    uint64_t id_ = 0;
    Kind kind_ = Kind::Value;
    std::weak_ptr<const void> ownerLife_;
    Object* target_ = nullptr;
    Vec3 from_, to_;
    std::vector<Vec3> path_;
    std::vector<float> pathLengths_;  // cumulative
    float fromValue_ = 0, toValue_ = 0;
    float timeOrSpeed_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    bool started_ = false;
    bool speedBased_ = false;
    bool killed_ = false;
    Ease ease_ = Ease::OutExpo;
    std::function<void(float)> onUpdate_;
    std::function<void()> onComplete_;
};

// Runs every tween once per step, after the routines. A tween is bound to an owner (the moved
// object, or the component that asked for a value) and dies silently with it.
class TweenManager {
public:
    Tween& Move(Object& target, Vec3 to, float time);
    Tween& MoveLocal(Object& target, Vec3 to, float time);
    Tween& Scale(Object& target, Vec3 to, float time);
    // Moves along the polyline of `points`, starting at the first.
    Tween& MovePath(Object& target, std::vector<Vec3> points, float time);
    Tween& Value(Component& owner, float from, float to, float time,
                 std::function<void(float)> onUpdate);

    void Kill(uint64_t id);
    void KillAll(const Object& target);
    bool IsRunning(uint64_t id) const;
    void Step(float dt);
    void Clear() { tweens_.clear(); }
    size_t Count() const { return tweens_.size(); }

private:
    Tween& Add(Tween::Kind kind, Object* target, std::weak_ptr<const void> life, float time);
    void Begin(Tween& t);
    void Apply(Tween& t, float eased);

    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Tween>> tweens_;
};
