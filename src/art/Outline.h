#pragma once
#include <vector>

#include "art/Area.h"

// A polyline or polygon in pixel coordinates. Closed paths give a signed distance (for
// filling any simple shape, convex or not); open ones a distance to stroke along.
class Outline {
public:
    struct Point {
        float x, y;
    };

    Outline() = default;
    Outline(std::vector<Point> points, bool closed) : points_(std::move(points)), closed_(closed) {}

    // Shapes around a centre; angles in degrees, 0 pointing up, clockwise on screen.
    static Outline Regular(float cx, float cy, float radius, int sides, float rotation = 0);
    static Outline Star(float cx, float cy, float outer, float inner, int points,
                        float rotation = 0);
    static Outline Arc(float cx, float cy, float radius, float fromDeg, float toDeg,
                       int steps = 24);

    Outline& Add(float x, float y);
    // The same path moved, scaled about (cx, cy) and turned about it.
    Outline Transformed(float cx, float cy, float scale, float rotationDeg, float dx = 0,
                        float dy = 0) const;

    // Negative inside a closed path; plain distance to the line for an open one.
    float Distance(float x, float y) const;
    Area Bounds(float margin = 0) const;
    const std::vector<Point>& points() const { return points_; }
    bool closed() const { return closed_; }

private:
    std::vector<Point> points_;
    bool closed_ = true;
};
