#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Collider.h"
#include "platform/ColliderSlot.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

class Scene;
class Engine;

// A scene object: name, tag, active flag, a 2-D transform with depth, components and an
// optional trigger volume. Objects are owned by their scene and created only through it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;
    std::string tag;
    ColliderSlot collider{*this};

    // Transform, relative to the parent.
    Vec3 localPosition;
    float localRotation = 0;  // degrees about z, counter-clockwise
    Vec3 localScale{1, 1, 1};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 WorldScale() const;
    // A point given in this object's space, in world space.
    Vec3 TransformPoint(Vec3 local) const;

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    // Re-parents, keeping the world position when `keepWorld` is true.
    void SetParent(Object* parent, bool keepWorld = true);

    bool IsActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Deactivating ends the routines of every component of this object and its children.
    void SetActive(bool active);

    // True from the moment removal was asked for.
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Scene& GetScene() const { return *scene_; }
    Engine& GetEngine() const;
    uint64_t Id() const { return id_; }
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    friend class Scene;
    Object(Scene& scene, uint64_t id) : scene_(&scene), id_(id) {}
    void Attach(Component& c);
    void BumpRoutineEpoch();
    // Kept up to date by SetActive and SetParent, since every step asks it of every component.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    uint64_t id_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    // A hook inherited from Component itself does nothing; the scene need not call it.
    ref.updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    ref.draws_ = !std::is_same_v<decltype(&T::Draw), void (Component::*)(DrawList&) const>;
    components_.push_back(std::move(owned));
    Attach(ref);
    return ref;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : children_) {
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
}
