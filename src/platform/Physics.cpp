#include "Physics.h"

#include <algorithm>
#include <cmath>

#include "Object.h"
#include "Scene.h"

namespace {
bool Active(const Object& o) {
    return o.collider && o.collider->enabled && !o.IsDestroyed() && o.ActiveInHierarchy();
}

bool PairLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }
}  // namespace

bool Physics::Overlaps(const Body& a, const Body& b) {
    if (a.shape == Collider::Shape::Sphere && b.shape == Collider::Shape::Sphere) {
        float r = a.radius + b.radius;
        float dx = a.cx - b.cx, dy = a.cy - b.cy;
        return dx * dx + dy * dy < r * r;
    }
    if (a.shape == Collider::Shape::Box && b.shape == Collider::Shape::Box) {
        return std::fabs(a.cx - b.cx) < a.hx + b.hx && std::fabs(a.cy - b.cy) < a.hy + b.hy;
    }
    const Body& box = a.shape == Collider::Shape::Box ? a : b;
    const Body& ball = a.shape == Collider::Shape::Box ? b : a;
    float nx = std::clamp(ball.cx, box.cx - box.hx, box.cx + box.hx);
    float ny = std::clamp(ball.cy, box.cy - box.hy, box.cy + box.hy);
    float dx = ball.cx - nx, dy = ball.cy - ny;
    return dx * dx + dy * dy < ball.radius * ball.radius;
}

void Physics::Step(Scene& scene) {
    // 1. Every active volume in world space.
    bodies_.clear();
    for (const auto& owned : scene.Objects()) {
        Object& o = *owned;
        if (!Active(o)) continue;
        const Collider& c = *o.collider;
        Vec3 s = o.LossyScale();
        float sx = std::fabs(s.x), sy = std::fabs(s.y);
        Vec3 center = o.Position() + Vec3{c.offset.x * s.x, c.offset.y * s.y, 0};
        Body b{&o, c.shape, center.x, center.y, c.radius * std::max(sx, sy), c.halfSize.x * sx, c.halfSize.y * sy,
               0, 0, 0, 0, c.layer, c.mask};
        float ex = b.shape == Collider::Shape::Sphere ? b.radius : b.hx;
        float ey = b.shape == Collider::Shape::Sphere ? b.radius : b.hy;
        b.minX = b.cx - ex, b.maxX = b.cx + ex, b.minY = b.cy - ey, b.maxY = b.cy + ey;
        bodies_.push_back(b);
    }

    // 2. A uniform grid over the volumes' bounds, bucketed by counting sort: pairs are tested
    // within a cell only, so the cost stays near linear.
    if (bodies_.empty()) {
        found_.clear();
    } else {
        float minX = bodies_[0].minX, minY = bodies_[0].minY, maxX = bodies_[0].maxX, maxY = bodies_[0].maxY;
        for (const Body& b : bodies_) {
            minX = std::min(minX, b.minX), minY = std::min(minY, b.minY);
            maxX = std::max(maxX, b.maxX), maxY = std::max(maxY, b.maxY);
        }
        // Far-flung objects must not blow the grid up: the cell grows instead.
        float cell = cellSize_;
        const float maxCells = 4.f * static_cast<float>(bodies_.size()) + 64.f;
        while (((maxX - minX) / cell + 1) * ((maxY - minY) / cell + 1) > maxCells) cell *= 2;
        const int cols = static_cast<int>((maxX - minX) / cell) + 1;
        const int rows = static_cast<int>((maxY - minY) / cell) + 1;
        auto col = [&](float x) { return std::min(cols - 1, static_cast<int>((x - minX) / cell)); };
        auto row = [&](float y) { return std::min(rows - 1, static_cast<int>((y - minY) / cell)); };
        cellStart_.assign(static_cast<size_t>(cols) * rows + 1, 0);
        for (const Body& b : bodies_) {
            for (int cx = col(b.minX); cx <= col(b.maxX); ++cx) {
                for (int cy = row(b.minY); cy <= row(b.maxY); ++cy) ++cellStart_[cy * cols + cx + 1];
            }
        }
        for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
        cellBodies_.resize(cellStart_.back());
        std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
        for (uint32_t i = 0; i < bodies_.size(); ++i) {
            const Body& b = bodies_[i];
            for (int cx = col(b.minX); cx <= col(b.maxX); ++cx) {
                for (int cy = row(b.minY); cy <= row(b.maxY); ++cy) cellBodies_[fill[cy * cols + cx]++] = i;
            }
        }

        found_.clear();
        for (int cellIndex = 0; cellIndex < cols * rows; ++cellIndex) {
            const uint32_t begin = cellStart_[cellIndex], end = cellStart_[cellIndex + 1];
            for (uint32_t i = begin; i < end; ++i) {
                const Body& a = bodies_[cellBodies_[i]];
                for (uint32_t j = i + 1; j < end; ++j) {
                    const Body& b = bodies_[cellBodies_[j]];
                    if (a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY || b.maxY <= a.minY) continue;
                    // Test a pair only in the cell holding the corner of their common box, so
                    // pairs sharing several cells are seen once.
                    if (row(std::max(a.minY, b.minY)) * cols + col(std::max(a.minX, b.minX)) != cellIndex) continue;
                    if (!(a.layer & b.mask) && !(b.layer & a.mask)) continue;
                    if (!Overlaps(a, b)) continue;
                    uint32_t ia = cellBodies_[i], ib = cellBodies_[j];
                    uint64_t ida = bodies_[ia].object->Id(), idb = bodies_[ib].object->Id();
                    if (ida > idb) std::swap(ia, ib), std::swap(ida, idb);
                    found_.push_back({ida, idb, ia, ib});
                }
            }
        }
        std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return PairLess(x.a, x.b, y.a, y.b); });
    }

    // 3. Merge with last step's overlaps: what is new entered, what is missing exited.
    std::vector<Contact> now;
    now.reserve(found_.size());
    std::vector<Contact> entered, exited;
    size_t k = 0;
    for (const Found& f : found_) {
        const uint64_t a = f.a, b = f.b;
        while (k < overlaps_.size() && PairLess(overlaps_[k].a, overlaps_[k].b, a, b)) exited.push_back(std::move(overlaps_[k++]));
        if (k < overlaps_.size() && overlaps_[k].a == a && overlaps_[k].b == b) {
            now.push_back(std::move(overlaps_[k++]));
        } else {
            now.push_back({a, b, bodies_[f.ia].object, bodies_[f.ib].object});
            entered.push_back(now.back());
        }
    }
    while (k < overlaps_.size()) exited.push_back(std::move(overlaps_[k++]));
    overlaps_ = std::move(now);

    // 4. Report, in id order so runs repeat exactly. A callback may remove either object;
    // each call rechecks both.
    auto tell = [](const Ref<Object>& self, const Ref<Object>& other, bool enter) {
        for (size_t i = 0; self && other && i < self->Components().size(); ++i) {
            Component* c = self->Components()[i].get();
            if (enter) {
                c->OnTriggerEnter(*other);
            } else {
                c->OnTriggerExit(*other);
            }
        }
    };
    auto alive = [](const Contact& c) { return c.refA && c.refB && !c.refA->IsDestroyed() && !c.refB->IsDestroyed(); };
    for (const Contact& c : exited) {
        if (!alive(c)) continue;
        tell(c.refA, c.refB, false);
        if (alive(c)) tell(c.refB, c.refA, false);
    }
    for (const Contact& c : entered) {
        if (!alive(c)) continue;
        tell(c.refA, c.refB, true);
        if (alive(c)) tell(c.refB, c.refA, true);
    }
}
