#include "Physics.h"

#include <algorithm>
#include <cmath>

#include "Object.h"
#include "Scene.h"

namespace {
// A volume wider or taller than this many cells stays out of the grid.
constexpr float kLargeInCells = 4.f;

bool Active(const Object& o) {
    return o.collider && o.collider->enabled && !o.IsDestroyed() && o.ActiveInHierarchy();
}

bool PairLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}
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

bool Physics::MayTouch(const Body& a, const Body& b) {
    if (a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY || b.maxY <= a.minY) return false;
    return (a.layer & b.mask) || (b.layer & a.mask);
}

int Physics::Col(float x) const {
    return std::clamp(static_cast<int>((x - gridMinX_) / cell_), 0, cols_ - 1);
}

int Physics::Row(float y) const {
    return std::clamp(static_cast<int>((y - gridMinY_) / cell_), 0, rows_ - 1);
}

Physics::CellRange Physics::CellsOf(float minX, float minY, float maxX, float maxY) const {
    return {Col(minX), Col(maxX), Row(minY), Row(maxY)};
}

void Physics::Step(Scene& scene) {
    CollectBodies(scene);
    BuildGrid();
    FindOverlaps();
    MergeWithLastStep();
    Report();
}

void Physics::CollectBodies(Scene& scene) {
    bodies_.clear();
    largeBodies_.clear();
    const float largeExtent = kLargeInCells * cellSize_;
    bool inIdOrder = true;
    for (const auto& owned : scene.Objects()) {
        Object& o = *owned;
        if (!Active(o)) continue;
        const Collider& c = *o.collider;
        Vec3 s = o.LossyScale();
        float sx = std::fabs(s.x), sy = std::fabs(s.y);
        Vec3 center = o.Position() + Vec3{c.offset.x * s.x, c.offset.y * s.y, 0};
        Body b{&o,
               o.Id(),
               c.shape,
               center.x,
               center.y,
               c.radius * std::max(sx, sy),
               c.halfSize.x * sx,
               c.halfSize.y * sy,
               0,
               0,
               0,
               0,
               c.layer,
               c.mask,
               false};
        float ex = b.shape == Collider::Shape::Sphere ? b.radius : b.hx;
        float ey = b.shape == Collider::Shape::Sphere ? b.radius : b.hy;
        b.minX = b.cx - ex, b.maxX = b.cx + ex, b.minY = b.cy - ey, b.maxY = b.cy + ey;
        b.large = 2 * ex > largeExtent || 2 * ey > largeExtent;
        if (!bodies_.empty() && bodies_.back().id > b.id) inIdOrder = false;
        bodies_.push_back(b);
    }
    // Scenes keep their objects in creation order, so this is only a safeguard: pairs are
    // found in id order, which is the order contacts are reported in.
    if (!inIdOrder)
        std::sort(bodies_.begin(), bodies_.end(),
                  [](const Body& x, const Body& y) { return x.id < y.id; });
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].large) largeBodies_.push_back(i);
    }
}

void Physics::BuildGrid() {
    // Only the cells the last step used hold counts.
    for (uint32_t index : usedCells_)
        cellCount_[index] = 0;
    usedCells_.clear();
    cols_ = rows_ = 0;
    const size_t gridBodies = bodies_.size() - largeBodies_.size();
    if (gridBodies == 0) return;
    bool first = true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Body& b : bodies_) {
        if (b.large) continue;
        if (first) {
            minX = b.minX, minY = b.minY, maxX = b.maxX, maxY = b.maxY;
            first = false;
        }
        minX = std::min(minX, b.minX), minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX), maxY = std::max(maxY, b.maxY);
    }
    // Far-flung objects must not blow the grid up: the cell grows instead.
    float cell = cellSize_;
    const float maxCells = 4.f * static_cast<float>(gridBodies) + 64.f;
    while (((maxX - minX) / cell + 1) * ((maxY - minY) / cell + 1) > maxCells)
        cell *= 2;
    gridMinX_ = minX, gridMinY_ = minY, cell_ = cell;
    cols_ = static_cast<int>((maxX - minX) / cell) + 1;
    rows_ = static_cast<int>((maxY - minY) / cell) + 1;
    const size_t cells = static_cast<size_t>(cols_) * rows_;
    if (cellCount_.size() < cells) {
        cellCount_.resize(cells, 0);
        cellStart_.resize(cells, 0);
    }

    // Counting sort into the cells that are in use.
    size_t entries = 0;
    for (const Body& b : bodies_) {
        if (b.large) continue;
        CellRange r = CellsOf(b.minX, b.minY, b.maxX, b.maxY);
        for (int cy = r.row0; cy <= r.row1; ++cy) {
            for (int cx = r.col0; cx <= r.col1; ++cx) {
                uint32_t index = static_cast<uint32_t>(cy * cols_ + cx);
                if (cellCount_[index]++ == 0) usedCells_.push_back(index);
                ++entries;
            }
        }
    }
    uint32_t offset = 0;
    for (uint32_t index : usedCells_) {
        cellStart_[index] = offset;
        offset += cellCount_[index];
        cellCount_[index] = 0;  // from here on: how many have been placed
    }
    cellBodies_.resize(entries);
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& b = bodies_[i];
        if (b.large) continue;
        CellRange r = CellsOf(b.minX, b.minY, b.maxX, b.maxY);
        for (int cy = r.row0; cy <= r.row1; ++cy) {
            for (int cx = r.col0; cx <= r.col1; ++cx) {
                uint32_t index = static_cast<uint32_t>(cy * cols_ + cx);
                cellBodies_[cellStart_[index] + cellCount_[index]++] = i;
            }
        }
    }
}

void Physics::FindOverlaps() {
    found_.clear();
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& a = bodies_[i];
        candidates_.clear();
        if (cols_ > 0) {
            CellRange r = CellsOf(a.minX, a.minY, a.maxX, a.maxY);
            // Skip a large volume that lies wholly outside the grid.
            bool reaches = !a.large || (a.maxX >= gridMinX_ && a.maxY >= gridMinY_ &&
                                        a.minX <= gridMinX_ + cols_ * cell_ &&
                                        a.minY <= gridMinY_ + rows_ * cell_);
            for (int cy = r.row0; reaches && cy <= r.row1; ++cy) {
                for (int cx = r.col0; cx <= r.col1; ++cx) {
                    const uint32_t index = static_cast<uint32_t>(cy * cols_ + cx);
                    const uint32_t begin = cellStart_[index], end = begin + cellCount_[index];
                    for (uint32_t k = begin; k < end; ++k) {
                        const uint32_t j = cellBodies_[k];
                        if (j <= i) continue;
                        const Body& b = bodies_[j];
                        if (!MayTouch(a, b)) continue;
                        // A pair sharing several cells is taken only in the cell holding the
                        // corner of their common box.
                        if (Row(std::max(a.minY, b.minY)) != cy ||
                            Col(std::max(a.minX, b.minX)) != cx)
                            continue;
                        if (Overlaps(a, b)) candidates_.push_back(j);
                    }
                }
            }
        }
        for (uint32_t j : largeBodies_) {
            if (j > i && MayTouch(a, bodies_[j]) && Overlaps(a, bodies_[j]))
                candidates_.push_back(j);
        }
        // Bodies are in id order, so sorting each body's few partners sorts all pairs.
        std::sort(candidates_.begin(), candidates_.end());
        for (uint32_t j : candidates_)
            found_.push_back({a.id, bodies_[j].id, i, j});
    }
}

void Physics::MergeWithLastStep() {
    now_.clear();
    entered_.clear();
    exited_.clear();
    size_t k = 0;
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
    while (k < overlaps_.size())
        exited_.push_back(std::move(overlaps_[k++]));
    overlaps_.swap(now_);
}

void Physics::Report() {
    // In id order, so runs repeat exactly. A callback may remove either object; each call
    // rechecks both.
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
    auto alive = [](const Contact& c) {
        return c.refA && c.refB && !c.refA->IsDestroyed() && !c.refB->IsDestroyed();
    };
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
