#include "chain/level/FieldOccupancy.h"

#include <algorithm>
#include <cmath>

#include "chain/level/PlayField.h"

namespace {
// From a cell's centre to its farthest corner: a cell whose centre is this much further away
// than a reach still counts, so nothing within the reach is missed.
const float kCellReach = FieldOccupancy::kCell * 0.7072f;

float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
    float len2 = ab.SqrLength();
    float t = len2 > 0 ? std::clamp(Vec3::Dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    Vec3 d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

FieldOccupancy::FieldOccupancy()
    : columns_(static_cast<int>(std::ceil(2 * PlayField::kHalfWidth / kCell))),
      rows_(static_cast<int>(std::ceil(2 * PlayField::kHalfHeight / kCell))),
      taken_(static_cast<size_t>(columns_ * rows_), 0) {}

int FieldOccupancy::Column(float x) const {
    return static_cast<int>(std::floor((x + PlayField::kHalfWidth) / kCell));
}

int FieldOccupancy::Row(float y) const {
    return static_cast<int>(std::floor((y + PlayField::kHalfHeight) / kCell));
}

void FieldOccupancy::Take(int column, int row) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    taken_[static_cast<size_t>(row * columns_ + column)] = 1;
    dirty_ = true;
}

void FieldOccupancy::TakeAlong(const std::vector<Vec3>& line, float reach) {
    if (line.size() == 1) TakeDisc(line[0], reach);
    const float r = reach + kCellReach;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec3 a = line[i], b = line[i + 1];
        // Only the cells round this piece of the line need measuring.
        int c0 = Column(std::min(a.x, b.x) - r), c1 = Column(std::max(a.x, b.x) + r);
        int r0 = Row(std::min(a.y, b.y) - r), r1 = Row(std::max(a.y, b.y) + r);
        for (int row = std::max(r0, 0); row <= std::min(r1, rows_ - 1); ++row) {
            for (int col = std::max(c0, 0); col <= std::min(c1, columns_ - 1); ++col) {
                // The pieces of a line overlap, so most cells were taken by the one before.
                if (taken_[static_cast<size_t>(row * columns_ + col)]) continue;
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
    const int columns = columns_, rows = rows_, w = columns + 1;
    // Every entry but the first row's and column's is written below, so only those are
    // cleared: the layout sums the field again after each piece it places.
    sums_.resize(static_cast<size_t>(w * (rows + 1)));
    std::fill(sums_.begin(), sums_.begin() + w, 0);
    for (int r = 1; r <= rows; ++r) {
        sums_[static_cast<size_t>(r * w)] = 0;
    }
    for (int r = 0; r < rows; ++r) {
        const uint8_t* taken = &taken_[static_cast<size_t>(r * columns)];
        const int* below = &sums_[static_cast<size_t>(r * w + 1)];
        int* out = &sums_[static_cast<size_t>((r + 1) * w + 1)];
        int line = 0;
        for (int c = 0; c < columns; ++c) {
            line += taken[c];
            out[c] = below[c] + line;
        }
    }
    dirty_ = false;
}

bool FieldOccupancy::InsideArea(float low, float high, float limit) {
    return !(low < -limit || high > limit);
}

bool FieldOccupancy::IsClear(Vec3 centre, Vec3 half, float margin) const {
    const float x0 = centre.x - half.x, x1 = centre.x + half.x;
    const float y0 = centre.y - half.y, y1 = centre.y + half.y;
    const float w = PlayField::kHalfWidth - margin, h = PlayField::kHalfHeight - margin;
    if (!InsideArea(x0, x1, w) || !InsideArea(y0, y1, h)) return false;
    Sum();
    const int c0 = std::max(Column(x0), 0), c1 = std::min(Column(x1), columns_ - 1);
    const int r0 = std::max(Row(y0), 0), r1 = std::min(Row(y1), rows_ - 1);
    const int sw = columns_ + 1;
    auto at = [&](int r, int c) { return sums_[static_cast<size_t>(r * sw + c)]; };
    return at(r1 + 1, c1 + 1) - at(r0, c1 + 1) - at(r1 + 1, c0) + at(r0, c0) == 0;
}

FieldOccupancy::GridProbe::GridProbe(const FieldOccupancy& room, Vec3 half, float margin, float x0,
                                     float y0, float step, int nx, int ny)
    : room_(room) {
    room.Sum();
    const float w = PlayField::kHalfWidth - margin, h = PlayField::kHalfHeight - margin;
    // The same sums as IsClear makes for each centre, so the answers are the same too.
    columns_.resize(static_cast<size_t>(nx + 1));
    for (int ix = 0; ix <= nx; ++ix) {
        const float x = x0 + static_cast<float>(ix) * step;
        const float low = x - half.x, high = x + half.x;
        if (!InsideArea(low, high, w)) continue;
        columns_[static_cast<size_t>(ix)] = {true, std::max(room.Column(low), 0),
                                             std::min(room.Column(high), room.columns_ - 1)};
    }
    rows_.resize(static_cast<size_t>(ny + 1));
    for (int iy = 0; iy <= ny; ++iy) {
        const float y = y0 + static_cast<float>(iy) * step;
        const float low = y - half.y, high = y + half.y;
        if (!InsideArea(low, high, h)) continue;
        rows_[static_cast<size_t>(iy)] = {true, std::max(room.Row(low), 0),
                                          std::min(room.Row(high), room.rows_ - 1)};
    }
}

bool FieldOccupancy::GridProbe::AnyTaken(const Span& c, const Span& r) const {
    const int sw = room_.columns_ + 1;
    const int* sums = room_.sums_.data();
    auto at = [&](int row, int col) { return sums[row * sw + col]; };
    return at(r.last + 1, c.last + 1) - at(r.first, c.last + 1) - at(r.last + 1, c.first) +
               at(r.first, c.first) !=
           0;
}

bool FieldOccupancy::GridProbe::IsClear(int ix, int iy) const {
    const Span& c = columns_[static_cast<size_t>(ix)];
    const Span& r = rows_[static_cast<size_t>(iy)];
    return c.inside && r.inside && !AnyTaken(c, r);
}

FieldOccupancy::GridProbe::Span FieldOccupancy::GridProbe::Common(const std::vector<Span>& spans,
                                                                  int first, int last) {
    // Spans move on with the centre, so the common part runs from the last inside one's first
    // cell to the first inside one's last cell.
    const Span* low = nullptr;
    const Span* high = nullptr;
    for (int i = first; i <= last; ++i) {
        const Span& s = spans[static_cast<size_t>(i)];
        if (!s.inside) continue;
        if (!low) low = &s;
        high = &s;
    }
    if (!low) return {};
    return {true, high->first, low->last};
}

bool FieldOccupancy::GridProbe::AllBlocked(int x0, int x1, int y0, int y1) const {
    const Span columns = Common(columns_, x0, x1);
    const Span rows = Common(rows_, y0, y1);
    if (!columns.inside || !rows.inside) return true;
    return columns.first <= columns.last && rows.first <= rows.last && AnyTaken(columns, rows);
}
