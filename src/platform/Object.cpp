/*
 * Computes world transforms on demand by walking up the parents, while the active state is cached
 * in each object and pushed down to the children when it changes. Changes that the scene has to
 * know of, such as a first volume, a new component or an object becoming shown, are passed on to
 * it from here.
 */
#include "platform/Object.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Object::~Object() = default;

ColliderSlot& ColliderSlot::operator=(const Collider& collider) {
    const bool added = !value_;
    value_ = collider;
    // Only the first volume registers the object; a later assignment replaces the value in place,
    // so the object is not added again.
    if (added) owner_.GetScene().AddObjectWithVolume(owner_);
    return *this;
}

Engine& Object::GetEngine() const {
    return scene_->GetEngine();
}

// Scale comes first, then rotation, then the offset, and the parent repeats this with the result.
// SetPosition undoes the steps in reverse.
Vec3 Object::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 inParent = Rotate(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Object::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // For a parent at (2, 0), turned 90 degrees and scaled by 2, the world point (2, 4) gives (0,
    // 4), turned back to (4, 0), and halved to the local (2, 0). An axis scaled to zero cannot be
    // divided by and gets 0.
    Vec3 rel = Rotate(world - parent_->Position(), -parent_->Rotation());
    Vec3 s = parent_->WorldScale();
    localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0,
                     s.z != 0 ? rel.z / s.z : 0};
}

float Object::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation : localRotation;
}

void Object::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vec3 Object::WorldScale() const {
    if (!parent_) return localScale;
    Vec3 p = parent_->WorldScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The world pose must be read before the links change, since both calls go through the old
    // parent.
    Vec3 world = Position();
    float worldRot = Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    const bool wasShown = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (!wasShown && activeInHierarchy_) scene_->WakeDormant();
    if (keepWorld) {
        SetPosition(world);
        SetRotation(worldRot);
    }
}

void Object::RefreshActiveInHierarchy() {
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this flag alone, so when it stays the same the whole branch below is
    // already right.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Object* child : children_) {
        child->RefreshActiveInHierarchy();
    }
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    const bool wasShown = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (!wasShown && activeInHierarchy_) scene_->WakeDormant();
    scene_->ObjectShownOrHidden(*this);
    if (!active) BumpRoutineEpoch();
}

void Object::BumpRoutineEpoch() {
    for (auto& c : components_) {
        ++c->routineEpoch_;
    }
    for (Object* child : children_) {
        child->BumpRoutineEpoch();
    }
}

void Object::Attach(Component& c) {
    c.object_ = this;
    // AddComponent has already stored the component, so the last slot is its own. Owner and index
    // are set before the scene registers it.
    c.indexInObject_ = static_cast<uint32_t>(components_.size() - 1);
    scene_->RegisterComponent(c);
}
