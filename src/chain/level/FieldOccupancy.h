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

    // IsClear for rectangles of one size centred on the points of a regular grid, the point
    // (ix, iy) being (x0 + ix * step, y0 + iy * step). Each answer is the one IsClear gives
    // there, in a few integer steps: the grid's columns and rows are worked out once.
    class GridProbe {
    public:
        GridProbe(const FieldOccupancy& room, Vec3 half, float margin, float x0, float y0,
                  float step, int nx, int ny);
        bool IsClear(int ix, int iy) const;
        // True when IsClear surely fails for every point of [x0, x1] x [y0, y1]: their
        // rectangles share a taken cell, or none stays in the usable area. False says nothing.
        bool AllBlocked(int x0, int x1, int y0, int y1) const;

    private:
        // The cells a rectangle spans along one axis, and whether it stays in the usable area.
        struct Span {
            bool inside = false;
            int first = 0, last = 0;
        };
        // The cells that every rectangle of spans [first, last] covers; not inside when none
        // of them is, empty (first > last) when they share none.
        static Span Common(const std::vector<Span>& spans, int first, int last);
        bool AnyTaken(const Span& columns, const Span& rows) const;

        const FieldOccupancy& room_;
        std::vector<Span> columns_, rows_;
    };

private:
    // Whether a rectangle from `low` to `high` along one axis stays within `limit` of the
    // field's centre.
    static bool InsideArea(float low, float high, float limit);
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
