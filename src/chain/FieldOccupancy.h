#pragma once
#include <cstdint>
#include <vector>

#include "platform/Vec3.h"

// Which parts of the design area are taken, on a fine grid, so that many rectangles can be
// tested for room cheaply. A cell counts as taken when any part of it may be; a rectangle that
// tests clear is clear everywhere.
class FieldOccupancy {
public:
    static constexpr float kCell = 0.05f;

    FieldOccupancy();

    // Everything within `reach` of the polyline through `line`.
    void TakeAlong(const std::vector<Vec3>& line, float reach);
    void TakeDisc(Vec3 centre, float radius);
    // A rectangle by its centre and half extents.
    void TakeRect(Vec3 centre, Vec3 half);

    // Whether the rectangle lies inside the design area less `margin` and touches no taken
    // cell.
    bool IsClear(Vec3 centre, Vec3 half, float margin) const;

private:
    int Column(float x) const;
    int Row(float y) const;
    void Take(int column, int row);
    // Summed-area table of the taken cells, rebuilt lazily after a change.
    void Sum() const;

    int columns_, rows_;
    std::vector<uint8_t> taken_;
    mutable std::vector<int> sums_;
    mutable bool dirty_ = true;
};
