#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComponentIndex.h"
#include "platform/Object.h"
#include "platform/PointerTargets.h"
#include "platform/Template.h"
#include "platform/Vec3.h"

class Engine;
class DrawList;

// Owns the objects of one loaded scene. Removal waits for the step's flush point, so no list
// changes under a loop that walks it.
class Scene {
public:
    Scene(Engine& engine, int buildIndex) : engine_(engine), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    ~Scene();

    Object& CreateObject(std::string name, Object* parent = nullptr);
    Object& Instantiate(const Template& recipe, Vec3 position = {}, float rotation = 0,
                        Object* parent = nullptr);
    // Removes the object and its children at the flush point of the step `delay` seconds from
    // now (this step's for a delay of 0). The object reads as destroyed at once.
    void Destroy(Object& object, float delay = 0);

    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const;
    template <class T>
    std::vector<T*> FindComponents() const;
    // Calls `visit` with each component FindComponents would list, without making the list.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;

    int BuildIndex() const { return buildIndex_; }
    Engine& GetEngine() const { return engine_; }
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
    // The component on top at `world` among those that catch the pointer, or null.
    Component* PointerTargetAt(Vec3 world);
    const PointerTargets& pointerTargets() const { return pointerTargets_; }
    // Objects that have been given a trigger volume, in creation order. Entries of objects
    // already marked for removal stay until the flush.
    const std::vector<Object*>& ObjectsWithVolumes() const { return withVolumes_; }

    // The engine's steps.
    void StartPending();
    void UpdateAll();
    void FlushDestroyed(int64_t now);
    void DrawAll(DrawList& out) const;
    void ApplicationPause(bool paused);
    void NotifyLoaded();
    // Hands persistent objects over to the next scene, keeping their order.
    void MovePersistentTo(Scene& next);
    void MarkPersistent(Object& object);

private:
    friend class Object;
    friend class ColliderSlot;
    void AddObjectWithVolume(Object& o);
    void ObjectShownOrHidden(const Object& o);
    // Something became shown: components waiting aside for that go back to the start queue.
    void WakeDormant();
    static bool BySerial(const Component* a, const Component* b);
    void RegisterComponent(Component& c);
    void MarkDestroyed(Object& o);
    void Remove(Object& o);

    Engine& engine_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // creation order
    struct PendingRemoval {
        Object* object;
        int64_t due;
    };
    std::vector<PendingRemoval> removals_;
    std::vector<Component*> unstarted_;  // by serial
    // Unstarted components whose object was hidden at the last pass, by serial; they are
    // looked at again only once something is shown.
    std::vector<Component*> dormant_;
    bool starting_ = false;
    size_t startingAt_ = 0;
    // The components whose class updates or draws, in creation order.
    std::vector<Component*> updating_;
    std::vector<Component*> drawing_;
    PointerTargets pointerTargets_;
    template <class T>
    const std::vector<ComponentIndex::Entry>& IndexOf() const;
    // Found by type through this; kept up to date even while nobody looks.
    mutable ComponentIndex index_;
    std::vector<Object*> withVolumes_;
    // While a template's recipe runs, Awake waits so the recipe can finish setting values.
    int buildingDepth_ = 0;
    std::vector<Component*> pendingAwake_;
};

template <class T>
const std::vector<ComponentIndex::Entry>& Scene::IndexOf() const {
    // The address of this function's own static stands for the type.
    static const char key = 0;
    return index_.Of(
        &key, [](Component* c) -> void* { return dynamic_cast<T*>(c); }, objects_);
}

template <class T>
T* Scene::FindComponent() const {
    for (const ComponentIndex::Entry& e : IndexOf<T>()) {
        if (!e.component->object().IsDestroyed()) return static_cast<T*>(e.typed);
    }
    return nullptr;
}

template <class T, class Visit>
void Scene::ForEachComponent(Visit&& visit) const {
    for (const ComponentIndex::Entry& e : IndexOf<T>()) {
        if (!e.component->object().IsDestroyed()) visit(*static_cast<T*>(e.typed));
    }
}

template <class T>
std::vector<T*> Scene::FindComponents() const {
    std::vector<T*> out;
    for (const ComponentIndex::Entry& e : IndexOf<T>()) {
        if (!e.component->object().IsDestroyed()) out.push_back(static_cast<T*>(e.typed));
    }
    return out;
}
