/*
 * Marks its object as an obstacle with a tag and a box collider, and works out its velocity from
 * the distance moved between updates, whatever moves it. Describe hands the active ones to the
 * bot.
 */
#include "boss/obstacle/Obstacle.h"

#include <cmath>

#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/BattleView.h"

void Obstacle::Awake() {
    object().tag = kTag;
    object().collider = Collider::MakeBox(halfSize);
}

void Obstacle::Start() {
    // Keeps the first velocity from counting the placement on the field as movement.
    lastPosition_ = object().Position();
}

void Obstacle::Update() {
    const Vec3 p = object().Position();
    velocity = (p - lastPosition_) / GameTime::kDeltaTime;
    lastPosition_ = p;
}

void Obstacle::Describe(const Scene& scene, BattleView& out) {
    scene.ForEachComponent<Obstacle>([&](const Obstacle& o) {
        const Object& obj = o.object();
        if (!obj.ActiveInHierarchy()) return;
        // The bot traces round shapes: a circle that covers most of the box.
        const float radius = 0.85f * std::hypot(o.halfSize.x, o.halfSize.y);
        out.obstacles.push_back({obj.Position(), o.velocity, radius, false});
    });
}
