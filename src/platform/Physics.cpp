#include "Physics.h"

#include <algorithm>
#include <cmath>

#include "Object.h"
#include "Scene.h"

namespace {
struct Shape {
    Collider::Shape kind;
    Vec3 center;
    float radius;
    Vec3 half;
};

Shape WorldShape(const Object& o) {
    const Collider& c = *o.collider;
    Vec3 s = o.LossyScale();
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    Shape out;
    out.kind = c.shape;
    out.center = o.Position() + Vec3{c.offset.x * s.x, c.offset.y * s.y, 0};
    out.radius = c.radius * std::max(sx, sy);
    out.half = {c.halfSize.x * sx, c.halfSize.y * sy, 0};
    return out;
}

bool Active(const Object& o) {
    return o.collider && o.collider->enabled && !o.IsDestroyed() && o.ActiveInHierarchy();
}

int64_t CellKey(int cx, int cy) { return (static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy); }
}  // namespace

bool Physics::Overlaps(const Object& a, const Object& b) {
    Shape sa = WorldShape(a), sb = WorldShape(b);
    if (sa.kind == Collider::Shape::Sphere && sb.kind == Collider::Shape::Sphere) {
        float r = sa.radius + sb.radius;
        float dx = sa.center.x - sb.center.x, dy = sa.center.y - sb.center.y;
        return dx * dx + dy * dy < r * r;
    }
    if (sa.kind == Collider::Shape::Box && sb.kind == Collider::Shape::Box) {
        return std::fabs(sa.center.x - sb.center.x) < sa.half.x + sb.half.x &&
               std::fabs(sa.center.y - sb.center.y) < sa.half.y + sb.half.y;
    }
    const Shape& box = sa.kind == Collider::Shape::Box ? sa : sb;
    const Shape& ball = sa.kind == Collider::Shape::Box ? sb : sa;
    float nx = std::clamp(ball.center.x, box.center.x - box.half.x, box.center.x + box.half.x);
    float ny = std::clamp(ball.center.y, box.center.y - box.half.y, box.center.y + box.half.y);
    float dx = ball.center.x - nx, dy = ball.center.y - ny;
    return dx * dx + dy * dy < ball.radius * ball.radius;
}

void Physics::Step(Scene& scene) {
    bodies_.clear();
    for (const auto& owned : scene.Objects()) {
        Object& o = *owned;
        if (!Active(o)) continue;
        Shape s = WorldShape(o);
        Vec3 h = s.kind == Collider::Shape::Sphere ? Vec3{s.radius, s.radius} : s.half;
        bodies_.push_back({&o, s.center.x - h.x, s.center.y - h.y, s.center.x + h.x, s.center.y + h.y});
    }

    for (auto& [key, cell] : grid_) cell.clear();
    auto cellOf = [this](float v) { return static_cast<int>(std::floor(v / cellSize_)); };
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& b = bodies_[i];
        for (int cx = cellOf(b.minX); cx <= cellOf(b.maxX); ++cx) {
            for (int cy = cellOf(b.minY); cy <= cellOf(b.maxY); ++cy) grid_[CellKey(cx, cy)].push_back(i);
        }
    }

    std::unordered_map<PairKey, Contact, PairHash> now;
    std::vector<PairKey> entered;
    for (auto& [key, cell] : grid_) {
        for (size_t i = 0; i < cell.size(); ++i) {
            for (size_t j = i + 1; j < cell.size(); ++j) {
                const Body& a = bodies_[cell[i]];
                const Body& b = bodies_[cell[j]];
                if (a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY || b.maxY <= a.minY) continue;
                // Test a pair only in the cell holding the corner of their common box, so
                // pairs sharing several cells are seen once.
                int cx = cellOf(std::max(a.minX, b.minX)), cy = cellOf(std::max(a.minY, b.minY));
                if (CellKey(cx, cy) != key) continue;
                const Collider& ca = *a.object->collider;
                const Collider& cb = *b.object->collider;
                if (!(ca.layer & cb.mask) && !(cb.layer & ca.mask)) continue;
                if (!Overlaps(*a.object, *b.object)) continue;
                Object* lo = a.object->Id() < b.object->Id() ? a.object : b.object;
                Object* hi = lo == a.object ? b.object : a.object;
                PairKey k{lo->Id(), hi->Id()};
                now.emplace(k, Contact{lo, hi});
                if (!overlaps_.count(k)) entered.push_back(k);
            }
        }
    }

    std::vector<Contact> exited;
    for (auto& [k, c] : overlaps_) {
        if (!now.count(k)) exited.push_back(c);
    }
    overlaps_ = std::move(now);

    // Report in a fixed order so runs repeat exactly.
    std::sort(entered.begin(), entered.end(), [](const PairKey& x, const PairKey& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    std::sort(exited.begin(), exited.end(), [](const Contact& x, const Contact& y) {
        uint64_t xa = x.a ? x.a->Id() : 0, ya = y.a ? y.a->Id() : 0;
        uint64_t xb = x.b ? x.b->Id() : 0, yb = y.b ? y.b->Id() : 0;
        return xa != ya ? xa < ya : xb < yb;
    });

    auto tell = [](Ref<Object> self, Ref<Object> other, bool enter) {
        // A callback may remove either object; each call rechecks both.
        for (size_t i = 0; self && other && i < self->Components().size(); ++i) {
            Component* c = self->Components()[i].get();
            if (enter) {
                c->OnTriggerEnter(*other);
            } else {
                c->OnTriggerExit(*other);
            }
        }
    };
    for (const Contact& c : exited) {
        if (!c.a || !c.b || c.a->IsDestroyed() || c.b->IsDestroyed()) continue;
        tell(c.a, c.b, false);
        tell(c.b, c.a, false);
    }
    for (const PairKey& k : entered) {
        auto it = overlaps_.find(k);
        if (it == overlaps_.end()) continue;
        Contact c = it->second;
        if (!c.a || !c.b || c.a->IsDestroyed() || c.b->IsDestroyed()) continue;
        tell(c.a, c.b, true);
        if (c.a && c.b && !c.b->IsDestroyed()) tell(c.b, c.a, true);
    }
}
