#pragma once
#include <cstdint>
#include <memory>

class Object;
class Scene;
class Engine;
class DrawList;
class Routine;
class PointerTarget;

// A behaviour on a scene object. The engine calls the hooks; `Draw` only records what the
// component shows and must not change game state.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnSceneLoaded(int /*buildIndex*/) {}
    virtual void OnDestroy() {}
    virtual void Draw(DrawList& /*out*/) const {}
    // Components that can catch the pointer return themselves here; their scene keeps them in
    // an index, so asking which one is under the pointer never walks every component.
    virtual PointerTarget* AsPointerTarget() { return nullptr; }

    // Disabled components get no Update and draw nothing; their routines go on.
    bool enabled = true;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    // Runs the coroutine now up to its first wait; it then resumes on game time and is dropped
    // when this component is destroyed or its object deactivated.
    void StartRoutine(Routine routine);

    std::weak_ptr<const void> LifeToken() const { return life_; }
    // Its place among its object's components.
    uint32_t IndexInObject() const { return indexInObject_; }
    uint32_t RoutineEpoch() const { return routineEpoch_; }

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    bool started_ = false;
    bool awoken_ = false;
    uint32_t indexInObject_ = 0;
    uint64_t serial_ = 0;  // order of registration, across scenes
    // Whether its class has an Update or Draw of its own: the scene calls only those.
    bool updates_ = true;
    bool draws_ = true;
    uint32_t routineEpoch_ = 0;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
