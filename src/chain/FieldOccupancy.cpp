/*
 * Marks shapes as taken cells on a grid and answers whether a rectangle is free of them. Lines and
 * discs go through a distance test, rectangles through their cell range, and both end in Take,
 * which flags the sums as stale. The first query that needs the sums rebuilds them; later ones
 * cost four lookups until something else is taken.
 */
#include "chain/FieldOccupancy.h"

#include <algorithm>
#include <cmath>

#include "chain/PlayField.h"

namespace {
// From a cell's centre to its farthest corner: a cell whose centre is this much further away
// than a reach still counts, so nothing within the reach is missed.
const float kCellReach = FieldOccupancy::kCell * 0.7072f;

// Projects p onto the segment and clamps to its ends. Equal ends give t = 0, so the result is the
// distance to that point, which is what TakeDisc relies on.
float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
    float len2 = ab.SqrLength();
    float t = len2 > 0 ? std::clamp(Vec3::Dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    Vec3 d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

// Rounding up lets a partial last cell cover the far edge. taken_ is sized from columns_ and
// rows_, so they must stay declared before it.
FieldOccupancy::FieldOccupancy()
    : columns_(static_cast<int>(std::ceil(2 * PlayField::kHalfWidth / kCell))),
      rows_(static_cast<int>(std::ceil(2 * PlayField::kHalfHeight / kCell))),
      taken_(static_cast<size_t>(columns_ * rows_), 0) {}

int FieldOccupancy::Column(float x) const {
    // A plain cast would round towards zero: a point 0.02 left of the field gives -0.4, which must
    // become column -1, not 0.
    return static_cast<int>(std::floor((x + PlayField::kHalfWidth) / kCell));
}

int FieldOccupancy::Row(float y) const {
    return static_cast<int>(std::floor((y + PlayField::kHalfHeight) / kCell));
}

void FieldOccupancy::Take(int column, int row) {
    // Shapes may hang over the field's edge; their outside cells are dropped here.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    taken_[static_cast<size_t>(row * columns_ + column)] = 1;
    dirty_ = true;
}

void FieldOccupancy::TakeAlong(const std::vector<Vec3>& line, float reach) {
    // TakeDisc comes back with the point doubled, so this goes one level deep, and the loop below
    // has no pieces to walk.
    if (line.size() == 1) TakeDisc(line[0], reach);
    const float r = reach + kCellReach;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec3 a = line[i], b = line[i + 1];
        // Only the cells round this piece of the line need measuring.
        int c0 = Column(std::min(a.x, b.x) - r), c1 = Column(std::max(a.x, b.x) + r);
        int r0 = Row(std::min(a.y, b.y) - r), r1 = Row(std::max(a.y, b.y) + r);
        for (int row = std::max(r0, 0); row <= std::min(r1, rows_ - 1); ++row) {
            for (int col = std::max(c0, 0); col <= std::min(c1, columns_ - 1); ++col) {
                Vec3 centre{-PlayField::kHalfWidth + (static_cast<float>(col) + 0.5f) * kCell,
                            -PlayField::kHalfHeight + (static_cast<float>(row) + 0.5f) * kCell};
                if (SegmentDistance(centre, a, b) < r) Take(col, row);
            }
        }
    }
}

void FieldOccupancy::TakeDisc(Vec3 centre, float radius) {
    TakeAlong({centre, centre}, radius);
}

void FieldOccupancy::TakeRect(Vec3 centre, Vec3 half) {
    for (int row = Row(centre.y - half.y); row <= Row(centre.y + half.y); ++row) {
        for (int col = Column(centre.x - half.x); col <= Column(centre.x + half.x); ++col) {
            Take(col, row);
        }
    }
}

void FieldOccupancy::Sum() const {
    if (!dirty_) return;
    // sums_[(r) * (columns_ + 1) + c]: taken cells in rows below r and columns left of c.
    const int w = columns_ + 1;
    // The extra row and column of zeros let IsClear read the sums at the grid's edge without a
    // special case.
    sums_.assign(static_cast<size_t>(w * (rows_ + 1)), 0);
    for (int r = 0; r < rows_; ++r) {
        int line = 0;
        for (int c = 0; c < columns_; ++c) {
            line += taken_[static_cast<size_t>(r * columns_ + c)];
            sums_[static_cast<size_t>((r + 1) * w + c + 1)] =
                sums_[static_cast<size_t>(r * w + c + 1)] + line;
        }
    }
    dirty_ = false;
}

bool FieldOccupancy::IsClear(Vec3 centre, Vec3 half, float margin) const {
    const float x0 = centre.x - half.x, x1 = centre.x + half.x;
    const float y0 = centre.y - half.y, y1 = centre.y + half.y;
    const float w = PlayField::kHalfWidth - margin, h = PlayField::kHalfHeight - margin;
    if (x0 < -w || x1 > w || y0 < -h || y1 > h) return false;
    Sum();
    const int c0 = std::max(Column(x0), 0), c1 = std::min(Column(x1), columns_ - 1);
    const int r0 = std::max(Row(y0), 0), r1 = std::min(Row(y1), rows_ - 1);
    const int sw = columns_ + 1;
    auto at = [&](int r, int c) { return sums_[static_cast<size_t>(r * sw + c)]; };
    // The sum of the block by its corners: for rows 2 to 3 and columns 4 to 5 it is at(4, 6) -
    // at(2, 6) - at(4, 4) + at(2, 4).
    return at(r1 + 1, c1 + 1) - at(r0, c1 + 1) - at(r1 + 1, c0) + at(r0, c0) == 0;
}
