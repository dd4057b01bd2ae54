#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
        float minX, minY, maxX, maxY;
    };
    struct PairKey {
        uint64_t a, b;  // object ids, a < b
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return k.a * 0x9E3779B97F4A7C15ULL ^ k.b; }
    };
    struct Contact {
        Ref<Object> a, b;
    };
    static bool Overlaps(const Object& a, const Object& b);

    float cellSize_;
    std::unordered_map<PairKey, Contact, PairHash> overlaps_;
    // Scratch space kept between steps to avoid allocations.
    std::vector<Body> bodies_;
    std::unordered_map<int64_t, std::vector<uint32_t>> grid_;
};
