#pragma once
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class Object;

// Sits over one path's hole and shows how near that path's leading ball is: the hole darkens
// shade by shade as the ball comes, and smoke rises, with a warning sound, once it is closer
// than 9 (a second puff when it is already closer than 2.5). The smoke goes when the chain
// backs off to 9 or more.
class HoleIndicator : public Component {
public:
    static constexpr float kSmokeDistance = 9.f;
    static constexpr float kSecondSmokeDistance = 2.5f;
    static constexpr Vec3 kSmokeOffset{-0.05f, -0.05f, -0.5f};
    static constexpr float kSize = 0.9f;

    explicit HoleIndicator(size_t path) : path(path) {}

    void Update() override;
    void Draw(DrawList& out) const override;
    // Shows the leading ball at distance `d`: the shade, and smoke when it is close.
    void Measure(float d);

    size_t path;
    // The leading ball's distance to the hole, as last measured.
    float distance = 1000;
    int shade = 0;
    // Warnings sounded, for reports and tests.
    int warnings = 0;
    std::vector<Ref<Object>> smokes;

private:
    void PuffSmoke();
    void ClearSmoke();
};
