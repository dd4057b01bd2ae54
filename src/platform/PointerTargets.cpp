/*
 * Keeps pointer targets sorted in listing order and finds the top one at a point. Adding, moving
 * or dropping an entry raises a version number, and TopmostAt repeats the linear search only when
 * the step, the point or that version differs from its stored answer. The stored answer is a raw
 * pointer, so it holds only while the version is current.
 */
#include "platform/PointerTargets.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/ComponentIndex.h"
#include "platform/Object.h"
#include "platform/PointerTarget.h"

namespace {
bool ListedBefore(const PointerTargets::Entry& a, const PointerTargets::Entry& b) {
    return ComponentIndex::ListedBefore(*a.component, *b.component);
}
}  // namespace

void PointerTargets::Add(Component& component, PointerTarget& target) {
    Entry entry{&component, &target, &component.object()};
    // upper_bound puts an entry after its equals and keeps the order that the tie rule in Search
    // relies on.
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, ListedBefore), entry);
    Changed();
}

void PointerTargets::MoveTo(PointerTargets& next, Component& component) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.component == &component; });
    if (it == entries_.end()) return;
    next.Add(component, *it->target);
    entries_.erase(it);
    Changed();
}

void PointerTargets::DropRemoved() {
    // Asks each component for its token, so this must run before removed components are freed.
    if (std::erase_if(entries_, [](const Entry& e) { return e.component->LifeToken().expired(); }) >
        0) {
        Changed();
    }
}

bool PointerTargets::AnyIn(const Object& root) {
    for (const auto& c : root.Components()) {
        if (c->AsPointerTarget()) return true;
    }
    for (const Object* child : root.Children()) {
        if (AnyIn(*child)) return true;
    }
    return false;
}

Component* PointerTargets::Search(Vec3 world) const {
    Component* best = nullptr;
    int bestLayer = 0;
    for (const Entry& e : entries_) {
        // Hidden dialogs hold many elements; they are passed over without a call.
        if (!e.object->ActiveInHierarchy()) continue;
        if (!e.target->CatchesPointer() || !e.target->HitTest(world)) continue;
        int layer = e.target->PointerLayer();
        // With >=, layers 2, 5, 5 give the third entry.
        if (!best || layer >= bestLayer) {
            best = e.component;
            bestLayer = layer;
        }
    }
    return best;
}

Component* PointerTargets::TopmostAt(Vec3 world, int64_t step) {
    if (!last_.valid || last_.step != step || last_.version != version_ || last_.x != world.x ||
        last_.y != world.y) {
        last_ = {true, step, version_, world.x, world.y, Search(world)};
    }
    return last_.top;
}
