#pragma once
#include <cstdint>
#include <vector>

#include "Collider.h"
#include "Ref.h"

class Object;
class Scene;

// Trigger contacts between the scene's volumes. Each step compares the overlaps of the
// positions the objects have now (the result of the previous step) with the last step's,
// and reports each start and end once, to both objects. A uniform grid keeps the pair tests
// near linear in the number of volumes.
class Physics {
public:
    explicit Physics(float cellSize = 1.0f) : cellSize_(cellSize) {}
    void Step(Scene& scene);
    void Clear() { overlaps_.clear(); }
    size_t OverlapCount() const { return overlaps_.size(); }

private:
    struct Body {
        Object* object;
        Collider::Shape shape;
        float cx, cy, radius, hx, hy;
        float minX, minY, maxX, maxY;
        uint32_t layer, mask;
    };
    struct Contact {
        uint64_t a, b;  // object ids, a < b
        Ref<Object> refA, refB;
    };
    static bool Overlaps(const Body& a, const Body& b);

    float cellSize_;
    std::vector<Contact> overlaps_;  // sorted by (a, b)
    // Scratch space kept between steps to avoid allocations.
    std::vector<Body> bodies_;
    std::vector<uint32_t> cellStart_;  // counting-sort buckets of the grid
    std::vector<uint32_t> cellBodies_;
    struct Found {
        uint64_t a, b;
        uint32_t ia, ib;
    };
    std::vector<Found> found_;
};
