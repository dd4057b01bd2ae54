/*
 * Keeps a list of matching components for each type asked for, identified by a key and a cast. The
 * first request scans the objects; after that, lists are updated as components are added or
 * removed. Every list follows object id, then place within the object.
 */
#include "platform/ComponentIndex.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Object.h"

bool ComponentIndex::ListedBefore(const Component& a, const Component& b) {
    const uint64_t ia = a.object().Id(), ib = b.object().Id();
    return ia != ib ? ia < ib : a.IndexInObject() < b.IndexInObject();
}

// Uses a binary search, so the entries must already be sorted by ListedBefore.
void ComponentIndex::Insert(std::vector<Entry>& entries, Entry entry) {
    // New components mostly belong to the newest object and go last.
    auto at = std::upper_bound(
        entries.begin(), entries.end(), entry,
        [](const Entry& x, const Entry& y) { return ListedBefore(*x.component, *y.component); });
    entries.insert(at, entry);
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::Of(
    const void* key, Cast cast, const std::vector<std::unique_ptr<Object>>& objects) {
    for (const Index& index : indexes_) {
        if (index.key == key) return index.entries;
    }
    Index index{key, cast, {}};
    // Entries are appended in walking order, so the objects must come in ascending id for later
    // inserts to work.
    for (const auto& object : objects) {
        for (const auto& component : object->Components()) {
            // A null cast means the component is not of this type; the typed pointer is stored so
            // readers need not cast again.
            if (void* typed = cast(component.get())) {
                index.entries.push_back({component.get(), typed});
            }
        }
    }
    indexes_.push_back(std::move(index));
    return indexes_.back().entries;
}

void ComponentIndex::Added(Component& component) {
    for (Index& index : indexes_) {
        if (void* typed = index.cast(&component)) Insert(index.entries, {&component, typed});
    }
}

void ComponentIndex::DropRemoved() {
    for (Index& index : indexes_) {
        // Reads the component itself, so this must run after its life token has ended but before
        // its memory is freed.
        std::erase_if(index.entries,
                      [](const Entry& e) { return e.component->LifeToken().expired(); });
    }
}

// Removes one component by address from every list, whether or not its life token has ended.
void ComponentIndex::Forget(const Component& component) {
    for (Index& index : indexes_) {
        std::erase_if(index.entries, [&](const Entry& e) { return e.component == &component; });
    }
}
