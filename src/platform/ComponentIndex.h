#pragma once
#include <memory>
#include <vector>

class Component;
class Object;

// A scene's components of the types that have been looked for, kept up to date as components
// come and go, so finding the components of a type never walks the whole scene or casts every
// component: an index is built the first time its type is asked for, and each new component is
// tested once against the types indexed.
class ComponentIndex {
public:
    // Turns a component into the type's pointer, or null when it is not of the type.
    using Cast = void* (*)(Component*);
    struct Entry {
        Component* component;
        void* typed;
    };

    // The components of the type that `key` names and `cast` tests, in the order a walk over
    // `objects` (by creation) and their components would meet them.
    const std::vector<Entry>& Of(const void* key, Cast cast,
                                 const std::vector<std::unique_ptr<Object>>& objects);
    void Added(Component& component);
    // Drops the entries of components that have been removed.
    void DropRemoved();
    // Drops the entries of a component that leaves for another scene.
    void Forget(const Component& component);

    // The scene's order of components: by object creation, then within the object.
    static bool ListedBefore(const Component& a, const Component& b);

private:
    struct Index {
        const void* key;
        Cast cast;
        std::vector<Entry> entries;
    };
    static void Insert(std::vector<Entry>& entries, Entry entry);

    std::vector<Index> indexes_;
};
