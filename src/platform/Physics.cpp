/*
 * Finds which trigger volumes overlap in each step and tells their components when an overlap
 * begins or ends. Active volumes are copied into flat bodies in id order, pairs are found either
 * directly or through a grid, and the sorted pairs are merged with those of the last step.
 * Callbacks run last, when the raw object pointers in the bodies are no longer needed.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/Scene.h"

namespace {
// A volume wider or taller than this many cells stays out of the grid.
constexpr float kLargeInCells = 4.f;
// Up to this many volumes, testing every pair costs less than building the grid.
constexpr size_t kMostWithoutGrid = 48;

bool Active(const Object& o) {
    return o.collider && o.collider->enabled && !o.IsDestroyed() && o.ActiveInHierarchy();
}

// Compares the first ids and falls back on the second: (2, 9) comes before (3, 4), which comes
// before (3, 5). The merge relies on both of its lists having this order.
bool PairLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}
}  // namespace

Physics::Body Physics::BodyOf(Object& o, float largeExtent) {
    const Collider& c = *o.collider;
    Vec3 s = o.WorldScale();
    // Sizes need the absolute scale, since a mirrored object would otherwise get negative extents.
    // The offset keeps the sign, so it moves to the mirrored side.
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    Vec3 center = o.Position() + Vec3{c.offset.x * s.x, c.offset.y * s.y, 0};
    Body b{};
    b.object = &o;
    b.id = o.Id();
    b.shape = c.shape;
    b.cx = center.x, b.cy = center.y;
    // A sphere stays round under uneven scale by taking the larger axis: radius 1 at scale (2, -3)
    // becomes 3.
    b.radius = c.radius * std::max(sx, sy);
    b.hx = c.halfSize.x * sx, b.hy = c.halfSize.y * sy;
    float ex = b.shape == Collider::Shape::Sphere ? b.radius : b.hx;
    float ey = b.shape == Collider::Shape::Sphere ? b.radius : b.hy;
    b.minX = b.cx - ex, b.maxX = b.cx + ex, b.minY = b.cy - ey, b.maxY = b.cy + ey;
    b.layer = c.layer, b.mask = c.mask;
    b.large = 2 * ex > largeExtent || 2 * ey > largeExtent;
    return b;
}

// The comparisons are strict, so volumes that merely touch do not overlap: radii 1 and 2 with
// centres 3 apart give 9 < 9, which is false.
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
    // Clamping the ball's centre to the box gives the box's nearest point. A centre inside the box
    // is its own nearest point, at distance 0.
    float nx = std::clamp(ball.cx, box.cx - box.hx, box.cx + box.hx);
    float ny = std::clamp(ball.cy, box.cy - box.hy, box.cy + box.hy);
    float dx = ball.cx - nx, dy = ball.cy - ny;
    return dx * dx + dy * dy < ball.radius * ball.radius;
}

// A cheap test before the exact one. It is enough that one side's mask accepts the other's layer,
// and both objects are then told of the contact.
bool Physics::MayTouch(const Body& a, const Body& b) {
    if (a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY || b.maxY <= a.minY) return false;
    return (a.layer & b.mask) || (b.layer & a.mask);
}

// Clamping keeps a maximum on the grid's edge, and large volumes that reach past it, within valid
// cells.
int Physics::Col(float x) const {
    return std::clamp(static_cast<int>((x - gridMinX_) / cell_), 0, cols_ - 1);
}

int Physics::Row(float y) const {
    return std::clamp(static_cast<int>((y - gridMinY_) / cell_), 0, rows_ - 1);
}

// Both ways of searching leave `found_` sorted by id pair with the smaller id first, as
// MergeWithLastStep needs.
void Physics::Step(Scene& scene) {
    CollectBodies(scene);
    if (bodies_.size() <= kMostWithoutGrid) {
        TestEveryPair();
    } else {
        BuildGrid();
        FindOverlaps();
    }
    MergeWithLastStep();
    Report();
}

void Physics::TestEveryPair() {
    found_.clear();
    const uint32_t count = static_cast<uint32_t>(bodies_.size());
    for (uint32_t i = 0; i < count; ++i) {
        for (uint32_t j = i + 1; j < count; ++j) {
            // Bodies are in id order, so the pairs come out sorted.
            if (MayTouch(bodies_[i], bodies_[j]) && Overlaps(bodies_[i], bodies_[j])) {
                found_.push_back({bodies_[i].id, bodies_[j].id, i, j});
            }
        }
    }
}

void Physics::CollectBodies(Scene& scene) {
    bodies_.clear();
    largeBodies_.clear();
    bool inIdOrder = true;
    for (Object* o : scene.ObjectsWithVolumes()) {
        if (!Active(*o)) continue;
        if (!bodies_.empty() && bodies_.back().id > o->Id()) inIdOrder = false;
        bodies_.push_back(BodyOf(*o, kLargeInCells * cellSize_));
    }
    // Pairs are found in id order, which is the order contacts are reported in. The scene
    // already lists its objects so; this is only a safeguard.
    if (!inIdOrder) {
        std::sort(bodies_.begin(), bodies_.end(),
                  [](const Body& x, const Body& y) { return x.id < y.id; });
    }
    // Done after the sort, because these are positions in `bodies_`, which sorting would change.
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].large) largeBodies_.push_back(i);
    }
}

void Physics::BuildGrid() {
    // Only the cells the last step used hold counts.
    for (uint32_t index : usedCells_) {
        cellCount_[index] = 0;
    }
    usedCells_.clear();
    // Zero columns tell FindOverlaps that there is no grid when every body is large.
    cols_ = rows_ = 0;
    const size_t gridBodies = bodies_.size() - largeBodies_.size();
    if (gridBodies == 0) return;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Body& b : bodies_) {
        if (b.large) continue;
        minX = std::min(minX, b.minX), minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX), maxY = std::max(maxY, b.maxY);
    }
    // Far-flung objects must not blow the grid up: the cell grows instead.
    float cell = cellSize_;
    const float maxCells = 4.f * static_cast<float>(gridBodies) + 64.f;
    // With 50 bodies the limit is 264 cells. A span of 1000 by 10 with cell size 1 would need
    // about 11000, so the size doubles to 16, which gives 63 columns and 1 row.
    while (((maxX - minX) / cell + 1) * ((maxY - minY) / cell + 1) > maxCells) {
        cell *= 2;
    }
    gridMinX_ = minX, gridMinY_ = minY, cell_ = cell;
    cols_ = static_cast<int>((maxX - minX) / cell) + 1;
    rows_ = static_cast<int>((maxY - minY) / cell) + 1;
    const size_t cells = static_cast<size_t>(cols_) * rows_;
    if (cellCount_.size() < cells) {
        cellCount_.resize(cells, 0);
        cellStart_.resize(cells, 0);
    }
    // Large bodies get a cell range too: they are not stored in the grid, but FindOverlaps looks
    // through the cells they cover.
    for (Body& b : bodies_) {
        b.col0 = Col(b.minX), b.col1 = Col(b.maxX), b.row0 = Row(b.minY), b.row1 = Row(b.maxY);
    }

    // Counting sort into the cells in use.
    auto forCells = [&](const Body& b, auto&& visit) {
        for (int cy = b.row0; cy <= b.row1; ++cy) {
            for (int cx = b.col0; cx <= b.col1; ++cx) {
                visit(static_cast<uint32_t>(cy * cols_ + cx));
            }
        }
    };
    // The first pass counts the bodies per cell, the next turns counts into start offsets, and the
    // last places the bodies. Counts of 2, 1 and 3 give starts 0, 2 and 3 in an array of 6.
    size_t entries = 0;
    for (const Body& b : bodies_) {
        if (b.large) continue;
        forCells(b, [&](uint32_t index) {
            if (cellCount_[index]++ == 0) usedCells_.push_back(index);
            ++entries;
        });
    }
    uint32_t offset = 0;
    for (uint32_t index : usedCells_) {
        cellStart_[index] = offset;
        offset += cellCount_[index];
        cellCount_[index] = 0;  // from here on: how many have been placed
    }
    cellBodies_.resize(entries);
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].large) continue;
        forCells(bodies_[i],
                 [&](uint32_t index) { cellBodies_[cellStart_[index] + cellCount_[index]++] = i; });
    }
}

void Physics::FindOverlaps() {
    found_.clear();
    const float gridMaxX = gridMinX_ + cols_ * cell_, gridMaxY = gridMinY_ + rows_ * cell_;
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& a = bodies_[i];
        candidates_.clear();
        // A large volume wholly outside the grid meets nothing in it.
        const bool inGrid = cols_ > 0 && (!a.large || (a.maxX >= gridMinX_ && a.maxY >= gridMinY_ &&
                                                       a.minX <= gridMaxX && a.minY <= gridMaxY));
        for (int cy = a.row0; inGrid && cy <= a.row1; ++cy) {
            for (int cx = a.col0; cx <= a.col1; ++cx) {
                const uint32_t index = static_cast<uint32_t>(cy * cols_ + cx);
                const uint32_t begin = cellStart_[index], end = begin + cellCount_[index];
                for (uint32_t k = begin; k < end; ++k) {
                    const uint32_t j = cellBodies_[k];
                    // Each pair is taken from its lower index, which also keeps a body from
                    // meeting itself.
                    if (j <= i) continue;
                    // If a covers columns 2 to 4 and rows 1 to 2, and b columns 3 to 5 and rows 0
                    // to 1, they share columns 3 and 4 of row 1, and the pair counts only at
                    // column 3.
                    const Body& b = bodies_[j];
                    // A pair sharing several cells is taken only in the first cell both cover.
                    if (std::max(a.row0, b.row0) != cy || std::max(a.col0, b.col0) != cx) continue;
                    if (MayTouch(a, b) && Overlaps(a, b)) candidates_.push_back(j);
                }
            }
        }
        // Large bodies are in no cell, so a pair whose higher index is large can be found only
        // here, and never twice.
        for (uint32_t j : largeBodies_) {
            if (j > i && MayTouch(a, bodies_[j]) && Overlaps(a, bodies_[j])) {
                candidates_.push_back(j);
            }
        }
        // Bodies are in id order, so sorting each body's few partners sorts all pairs.
        std::sort(candidates_.begin(), candidates_.end());
        for (uint32_t j : candidates_) {
            found_.push_back({a.id, bodies_[j].id, i, j});
        }
    }
}

void Physics::MergeWithLastStep() {
    now_.clear();
    entered_.clear();
    exited_.clear();
    size_t k = 0;
    // Walks both sorted lists once. If the last step had (1,2), (1,5), (3,4) and this one has
    // (1,5), (2,3), then (1,2) and (3,4) are exits, (1,5) carries on and (2,3) is an entry.
    for (const Found& f : found_) {
        while (k < overlaps_.size() && PairLess(overlaps_[k].a, overlaps_[k].b, f.a, f.b)) {
            exited_.push_back(std::move(overlaps_[k++]));
        }
        if (k < overlaps_.size() && overlaps_[k].a == f.a && overlaps_[k].b == f.b) {
            now_.push_back(std::move(overlaps_[k++]));
        } else {
            now_.push_back({f.a, f.b, bodies_[f.ia].object, bodies_[f.ib].object});
            entered_.push_back(now_.back());
        }
    }
    while (k < overlaps_.size()) {
        exited_.push_back(std::move(overlaps_[k++]));
    }
    // The new list becomes the one to compare with in the next step, and the old storage is kept
    // for reuse.
    overlaps_.swap(now_);
}

void Physics::Report() {
    // In id order, so runs repeat exactly. A callback may remove either object; each call
    // rechecks both.
    auto tell = [](const Ref<Object>& self, const Ref<Object>& other, bool enter) {
        // The size is read anew each time, so a component added by a callback is reached as well.
        for (size_t i = 0; self && other && i < self->Components().size(); ++i) {
            Component* c = self->Components()[i].get();
            if (enter) {
                c->OnTriggerEnter(*other);
            } else {
                c->OnTriggerExit(*other);
            }
        }
    };
    // A contact with a destroyed object is dropped for both sides, so its partner gets no exit
    // call. An object that was merely deactivated still gets one.
    auto alive = [](const Contact& c) {
        return c.refA && c.refB && !c.refA->IsDestroyed() && !c.refB->IsDestroyed();
    };
    // Exits are told before entries, so an object moving straight from one volume into another
    // leaves the first before it enters the second.
    for (const Contact& c : exited_) {
        if (!alive(c)) continue;
        tell(c.refA, c.refB, false);
        if (alive(c)) tell(c.refB, c.refA, false);
    }
    for (const Contact& c : entered_) {
        if (!alive(c)) continue;
        tell(c.refA, c.refB, true);
        if (alive(c)) tell(c.refB, c.refA, true);
    }
}
