#pragma once
#include "chain/level/ObstacleSpecs.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

class Object;

// Brings a small gunner up at one of three points, chosen at random each time: after
// `interval` it comes, stays `interval`, and `interval` later the next one comes. A shot
// breaks a gunner like any obstacle.
class PopUpSpawner : public Component {
public:
    explicit PopUpSpawner(const SpawnerSpec& setup) : setup(setup) {}

    void Start() override;

    SpawnerSpec setup;
    Template minion;
    // The gunner on the field now, if any.
    Ref<Object> shown;
    int spawned = 0;

private:
    Routine Loop();
};
