#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Vec3.h"

class Object;

// Sends a short stream of decorative objects (sparks, coins) along a path; each removes
// itself on arrival. A new call replaces the path, so copies sent later follow the newest.
class ObjectTrail : public Component {
public:
    struct TweenArgs {
        float speed = 9.0f;
        Ease easeType = Ease::InOutSine;
    };

    Template prefab;
    int quality = 5;
    float gapTime = 0.05f;
    TweenArgs tweenArgs;
    // Anchors that give the path when no waypoints were set.
    std::vector<Ref<Object>> path;
    std::vector<Vec3> waypoints;

    void SetWaypoints(std::vector<Vec3> points) { waypoints = std::move(points); }
    void Run() { StartRoutine(DoTask()); }
    Routine DoTask();

private:
    void Send();
};
