/*
 * Steps an obstacle along its spawner's axis, reading the setup afresh each frame, so a changed
 * speed also reaches obstacles already out.
 */
#include "boss/obstacle/SlidingObstacle.h"

#include "boss/battle/BattleClock.h"
#include "boss/obstacle/ObstacleSpawner.h"
#include "platform/Object.h"
#include "platform/Scene.h"

void SlidingObstacle::Update() {
    const ObstacleSpawner* from = spawner.Get();
    const BattleClock* clock = BattleClock::Of(scene());
    if (!from || !clock) return;
    speed = from->setup.speed;
    const float dt = clock->Delta();
    const Vec3 axis = from->setup.Axis();
    object().SetPosition(object().Position() + axis * (speed * dt));
    age += dt;
    const Vec3 p = object().Position();
    // Distance is measured along the axis: heading (-1, 0, 0) with a limit of 6, it goes once x is
    // below -6.
    if (Vec3::Dot(p, axis) > from->setup.until) scene().Destroy(object());
}
