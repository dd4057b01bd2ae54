/*
 * Creates a scene's objects, registers their components in lists by duty, and runs the start,
 * update, draw and removal passes over those lists. The lists hold plain pointers to components
 * that belong to the objects in objects_, so a component must leave them before its object is
 * freed. Destruction therefore has two stages: destroyed_ is set first and hides the object from
 * lookups, then FlushDestroyed resets life_ and sweeps the lists by it. serial_ gives components
 * one order across the start queue and the ones waiting aside.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/Engine.h"
#include "platform/PointerTarget.h"

namespace {
// Visits an object before its descendants, depth first. `fn` must leave the child lists alone,
// since the loop is walking them.
void ForSubtree(Object& o, const auto& fn) {
    fn(o);
    for (Object* child : o.Children()) {
        ForSubtree(*child, fn);
    }
}
}  // namespace

Scene::~Scene() {
    // OnDestroy runs for the components first, while the objects and their life tokens are still
    // in place; the tokens are reset only after that.
    for (Component* c : components_) {
        if (c) c->OnDestroy();
    }
    for (auto& o : objects_) {
        o->life_.reset();
        for (auto& c : o->components_) {
            c->life_.reset();
        }
    }
}

void Scene::AddObjectWithVolume(Object& o) {
    auto byId = [](const Object* a, const Object* b) { return a->Id() < b->Id(); };
    // Keeps withVolumes_ sorted by id and free of duplicates: with ids 3 and 8 present, 5 goes
    // between them, and adding 8 again changes nothing.
    auto at = std::lower_bound(withVolumes_.begin(), withVolumes_.end(), &o, byId);
    if (at == withVolumes_.end() || *at != &o) withVolumes_.insert(at, &o);
}

void Scene::RegisterComponent(Component& c) {
    // The counter belongs to the engine, so serials stay comparable after a component moves to
    // another scene.
    c.serial_ = engine_.nextComponentSerial_++;
    components_.push_back(&c);
    unstarted_.push_back(&c);
    if (c.updates_) updating_.push_back(&c);
    if (c.draws_) drawing_.push_back(&c);
    if (PointerTarget* target = c.AsPointerTarget()) pointerTargets_.Add(c, *target);
    index_.Added(c);
    // Inside a recipe, Awake is put off until the outermost Instantiate ends; otherwise it runs
    // right here, once the component is in the lists.
    if (buildingDepth_ > 0) {
        pendingAwake_.push_back(&c);
    } else {
        c.awoken_ = true;
        c.Awake();
    }
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(*this, engine_.nextObjectId_++));
    Object& o = *owned;
    o.name = std::move(name);
    objects_.push_back(std::move(owned));
    if (parent) o.SetParent(parent, false);
    return o;
}

Object& Scene::Instantiate(const Template& recipe, Vec3 position, float rotation, Object* parent) {
    Object& o = CreateObject(recipe.name, parent);
    o.localPosition = position;
    o.localRotation = rotation;
    if (parent) {
        o.SetPosition(position);
        o.SetRotation(rotation);
    }
    ++buildingDepth_;
    if (recipe.build) recipe.build(o);
    // A recipe may call Instantiate itself: the inner call takes the depth from 2 to 1 and wakes
    // nothing, then the outer one reaches 0 and wakes both sets in creation order.
    if (--buildingDepth_ == 0) {
        // Awake may instantiate more objects; those wake in their own turn.
        std::vector<Component*> waking;
        // The swap empties pendingAwake_, so an Instantiate called from Awake fills and wakes its
        // own batch and leaves the vector of this loop alone.
        waking.swap(pendingAwake_);
        for (Component* c : waking) {
            if (!c->awoken_ && c->life_) {
                c->awoken_ = true;
                c->Awake();
            }
        }
    }
    return o;
}

void Scene::MarkDestroyed(Object& o) {
    ForSubtree(o, [](Object& x) { x.destroyed_ = true; });
    if (PointerTargets::AnyIn(o)) pointerTargets_.Changed();
}

Component* Scene::PointerTargetAt(Vec3 world) {
    return pointerTargets_.TopmostAt(world, engine_.frame());
}

void Scene::ObjectShownOrHidden(const Object& o) {
    if (PointerTargets::AnyIn(o)) pointerTargets_.Changed();
}

void Scene::Destroy(Object& object, float delay) {
    int64_t now = engine_.frame();
    if (delay <= 0) {
        // A repeated immediate call adds no second entry.
        if (object.destroyed_) return;
        MarkDestroyed(object);
        removals_.push_back({&object, now});
    } else {
        // A delayed target is not flagged until it falls due: at step 100, with StepsFor giving
        // 30, the entry waits for the first flush at step 130 or later.
        removals_.push_back({&object, now + GameTime::StepsFor(delay)});
    }
}

void Scene::Remove(Object& o) {
    // Children first, so a parent's OnDestroy still sees a consistent world.
    std::vector<Object*> children = o.children_;
    // Walks a copy because each child's Remove erases that child from o.children_.
    for (Object* child : children) {
        Remove(*child);
    }
    // Two separate loops, so that each OnDestroy still finds the life tokens of its sibling
    // components set.
    for (auto& c : o.components_) {
        if (c->life_) c->OnDestroy();
    }
    // The scene's lists drop the components once, at the end of the flush.
    for (auto& c : o.components_) {
        c->life_.reset();
    }
    if (o.parent_) std::erase(o.parent_->children_, &o);
    o.parent_ = nullptr;
    o.life_.reset();
}

void Scene::FlushDestroyed(int64_t now) {
    bool removedAny = false;
    // OnDestroy may ask for more removals; the bound is reread.
    for (size_t i = 0; i < removals_.size(); ++i) {
        if (removals_[i].due > now || !removals_[i].object) continue;
        // Copied out and cleared before Remove runs, as an OnDestroy can append to removals_ and
        // move its storage.
        Object* o = removals_[i].object;
        removals_[i].object = nullptr;
        if (!o->life_) continue;  // already gone with its parent
        // Needed for delayed entries, which Destroy left unflagged, and for children attached
        // after an immediate one was flagged.
        MarkDestroyed(*o);
        Remove(*o);
        removedAny = true;
    }
    // Objects stay allocated until the end of the flush, so entries for objects removed with
    // a parent can be recognised here and dropped, together with the handled ones.
    std::erase_if(removals_, [](const PendingRemoval& r) { return !r.object || !r.object->life_; });
    if (!removedAny) return;
    auto removed = [](const Component* c) { return !c || !c->life_; };
    std::erase_if(components_, removed);
    std::erase_if(unstarted_, removed);
    std::erase_if(dormant_, removed);
    std::erase_if(updating_, removed);
    std::erase_if(drawing_, removed);
    pointerTargets_.DropRemoved();
    index_.DropRemoved();
    std::erase_if(withVolumes_, [](const Object* o) { return !o->life_; });
    // Must come last: the sweeps above read life_ through pointers to components and objects that
    // this line frees.
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->life_; });
}

void Scene::StartPending() {
    // Components created by a Start are started in the same pass.
    starting_ = true;
    // The position is a member because a Start can show an object, and WakeDormant then rebuilds
    // the queue and shifts the place in mid-pass.
    for (startingAt_ = 0; startingAt_ < unstarted_.size(); ++startingAt_) {
        Component* c = unstarted_[startingAt_];
        if (!c || c->started_ || !c->enabled || !c->object().ActiveInHierarchy()) continue;
        c->started_ = true;
        c->Start();
    }
    starting_ = false;
    // Hidden dialogs hold many components that may wait a whole level: they wait aside, so
    // the pass does not look at them every step.
    std::vector<Component*> hidden;
    // Read in queue order, so `hidden` comes out sorted by serial, as std::merge requires.
    for (Component* c : unstarted_) {
        if (c && !c->started_ && !c->object().ActiveInHierarchy()) hidden.push_back(c);
    }
    if (!hidden.empty()) {
        std::vector<Component*> merged;
        merged.reserve(dormant_.size() + hidden.size());
        std::merge(dormant_.begin(), dormant_.end(), hidden.begin(), hidden.end(),
                   std::back_inserter(merged), BySerial);
        dormant_.swap(merged);
    }
    // Disabled components on active objects stay queued and are looked at again in the next pass.
    std::erase_if(unstarted_, [](Component* c) {
        return !c || c->started_ || !c->object().ActiveInHierarchy();
    });
}

bool Scene::BySerial(const Component* a, const Component* b) {
    return a->serial_ < b->serial_;
}

void Scene::WakeDormant() {
    if (dormant_.empty()) return;
    // In the order they were made, as if they had never left the queue: during a pass, the
    // ones before the component being started were looked at already and wait for the next.
    if (starting_ && startingAt_ < unstarted_.size() && unstarted_[startingAt_]) {
        const Component* current = unstarted_[startingAt_];
        // With serials 4, 7, 9 queued, 7 being started at index 1, and 2, 5, 8 dormant, two are
        // below 7, so the index becomes 3. The merged queue 2, 4, 5, 7, 8, 9 has 7 there, and the
        // pass goes on with 8.
        startingAt_ += static_cast<size_t>(
            std::count_if(dormant_.begin(), dormant_.end(),
                          [&](const Component* c) { return BySerial(c, current); }));
    }
    std::vector<Component*> merged;
    merged.reserve(unstarted_.size() + dormant_.size());
    std::merge(unstarted_.begin(), unstarted_.end(), dormant_.begin(), dormant_.end(),
               std::back_inserter(merged), BySerial);
    unstarted_.swap(merged);
    dormant_.clear();
}

void Scene::UpdateAll() {
    // The count is fixed up front, so a component added by an Update waits for the next pass;
    // indexing keeps working if the vector grows.
    const size_t count = updating_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (!c || !c->started_ || !c->enabled || !c->object().ActiveInHierarchy()) continue;
        c->Update();
    }
}

void Scene::DrawAll(DrawList& out) const {
    for (Component* c : drawing_) {
        // Objects marked destroyed stop drawing at once, although their components stay in
        // drawing_ until the flush.
        if (!c || !c->enabled || c->object().destroyed_ || !c->object().ActiveInHierarchy()) {
            continue;
        }
        c->Draw(out);
    }
}

void Scene::ApplicationPause(bool paused) {
    // Reaches disabled and hidden components too, unlike UpdateAll.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = components_[i]) c->OnApplicationPause(paused);
    }
}

void Scene::NotifyLoaded() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = components_[i]) c->OnSceneLoaded(buildIndex_);
    }
}

void Scene::MarkPersistent(Object& object) {
    Object* root = &object;
    // Flags the whole tree from its root, because MovePersistentTo decides object by object and a
    // partly flagged tree would be split between two scenes.
    while (root->parent_) {
        root = root->parent_;
    }
    ForSubtree(*root, [](Object& x) { x.persistent_ = true; });
}

void Scene::MovePersistentTo(Scene& next) {
    for (auto& o : objects_) {
        if (!o->persistent_ || o->destroyed_) continue;
        o->scene_ = &next;
        for (auto& c : o->components_) {
            next.components_.push_back(c.get());
            std::replace(components_.begin(), components_.end(), c.get(),
                         static_cast<Component*>(nullptr));
            if (c->updates_) {
                next.updating_.push_back(c.get());
                std::erase(updating_, c.get());
            }
            if (c->draws_) {
                next.drawing_.push_back(c.get());
                std::erase(drawing_, c.get());
            }
            // An unstarted component may sit in the queue or in dormant_, so it is taken out of
            // both. It joins the next scene's queue either way, and StartPending there sets it
            // aside again if it is still hidden.
            if (!c->started_) {
                next.unstarted_.push_back(c.get());
                std::replace(unstarted_.begin(), unstarted_.end(), c.get(),
                             static_cast<Component*>(nullptr));
                std::erase(dormant_, c.get());
            }
            pointerTargets_.MoveTo(next.pointerTargets_, *c);
            index_.Forget(*c);
        }
        if (o->collider) {
            std::erase(withVolumes_, o.get());
            next.AddObjectWithVolume(*o);
        }
        // The move leaves a null slot, which keeps the loop's iterators valid until the erase
        // below.
        next.objects_.push_back(std::move(o));
    }
    std::erase(objects_, nullptr);
    std::erase(components_, nullptr);
    std::erase(unstarted_, nullptr);
}

Object* Scene::Find(std::string_view name) const {
    // The first match in objects_ order wins, and hidden objects count too.
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->name == name) return o.get();
    }
    return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->tag == tag) out.push_back(o.get());
    }
    return out;
}
