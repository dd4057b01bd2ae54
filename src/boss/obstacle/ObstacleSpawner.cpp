/*
 * Makes obstacles at one point on a battle clock loop, choosing at random between the plain and
 * the bomb template when the kind has bombs. Each sliding obstacle is given a pointer back to its
 * spawner.
 */
#include "boss/obstacle/ObstacleSpawner.h"

#include "boss/battle/BattleClock.h"
#include "boss/obstacle/SlidingObstacle.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

void ObstacleSpawner::Start() {
    if (BattleClock::Of(scene())) StartRoutine(Loop());
}

Routine ObstacleSpawner::Loop() {
    for (;;) {
        const BattleClock* clock = BattleClock::Of(scene());
        if (!clock) co_return;
        co_await clock->Wait(setup.interval);
        SpawnOne();
        // This wait adds to the one at the top of the loop: with an interval of 3 the obstacles
        // come at 3, 9 and 15 seconds.
        co_await clock->Wait(setup.interval);
    }
}

void ObstacleSpawner::SpawnOne() {
    bool bomb = false;
    if (setup.kind == SpawnerKind::SlidingWithBombs) {
        bomb = engine().random().Range(0, 3) == 0;
    }
    const Template& recipe = bomb && bombObstacle ? bombObstacle : obstacle;
    if (!recipe) return;
    Object& o = scene().Instantiate(recipe, setup.at);
    if (auto* slider = o.GetComponent<SlidingObstacle>()) slider->spawner = this;
    ++spawned;
    if (bomb) ++bombs;
}
