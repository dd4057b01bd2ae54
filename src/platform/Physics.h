#pragma once
#include <cstdint>
#include <vector>

#include "platform/Collider.h"
#include "platform/Ref.h"

class Object;
class Scene;

// Trigger contacts between the scene's volumes. Each step compares the overlaps of the
// positions the objects have now (the result of the previous step) with the last step's,
// and reports each start and end once, to both objects. A uniform grid keeps the pair tests
// near linear in the number of volumes once there are many; volumes much larger than a cell
// (the field's edges) stay out of it and are tested against what lies in the cells they cover.
class Physics {
public:
    explicit Physics(float cellSize = 1.0f) : cellSize_(cellSize) {}
    void Step(Scene& scene);
    void Clear() { overlaps_.clear(); }
    size_t OverlapCount() const { return overlaps_.size(); }

private:
    struct Body {
        Object* object;
        uint64_t id;
        Collider::Shape shape;
        float cx, cy, radius, hx, hy;
        float minX, minY, maxX, maxY;
        uint32_t layer, mask;
        bool large;
        int col0, col1, row0, row1;  // grid cells covered, clamped to the grid
    };
    struct Contact {
        uint64_t a, b;  // object ids, a < b
        Ref<Object> refA, refB;
    };
    struct Found {
        uint64_t a, b;
        uint32_t ia, ib;
    };
    static Body BodyOf(Object& o, float largeExtent);
    static bool Overlaps(const Body& a, const Body& b);
    static bool MayTouch(const Body& a, const Body& b);

    void CollectBodies(Scene& scene);
    void TestEveryPair();
    void BuildGrid();
    void FindOverlaps();
    void MergeWithLastStep();
    void Report();
    int Col(float x) const;
    int Row(float y) const;

    float cellSize_;
    std::vector<Contact> overlaps_;  // sorted by (a, b)

    // Scratch space kept between steps, so a step allocates nothing once it has warmed up.
    std::vector<Body> bodies_;  // in object id order
    std::vector<uint32_t> largeBodies_;
    float gridMinX_ = 0, gridMinY_ = 0, cell_ = 1;
    int cols_ = 0, rows_ = 0;
    std::vector<uint32_t> cellCount_;  // non-zero only in the cells of `usedCells_`
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> usedCells_;
    std::vector<uint32_t> cellBodies_;
    std::vector<uint32_t> candidates_;
    std::vector<Found> found_;  // sorted by (a, b) as it is made
    std::vector<Contact> now_, entered_, exited_;
};
