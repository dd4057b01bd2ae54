#pragma once
#include "chain/level/ObstacleSpecs.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Template.h"

// Sends obstacles across the field from one point: the first after `interval`, then one every
// 2 × `interval`. The bombs-and-crates kind makes a bomb barrel one time in three. Its speed
// is read by its obstacles every frame, and a gunner firing with it borrows its `distance`.
class ObstacleSpawner : public Component {
public:
    explicit ObstacleSpawner(const SpawnerSpec& setup) : setup(setup) {}

    void Start() override;

    SpawnerSpec setup;
    Template obstacle;
    Template bombObstacle;
    // Obstacles made so far, bombs among them.
    int spawned = 0;
    int bombs = 0;

private:
    Routine Loop();
    void SpawnOne();
};
