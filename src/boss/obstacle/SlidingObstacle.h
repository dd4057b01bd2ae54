#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class ObstacleSpawner;

// Carries an obstacle across the field. Every frame it moves along its spawner's axis at the
// spawner's current speed, and it is gone once it passes the spawner's limit, on its first frame
// too.
class SlidingObstacle : public Component {
public:
    void Update() override;

    Ref<ObstacleSpawner> spawner;
    float speed = 0;
    // Seconds travelled, for drawing.
    float age = 0;
};
