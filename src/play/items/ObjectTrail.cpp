/*
 * Launches copies of a prefab along shared waypoints at timed intervals.
 */
#include "play/items/ObjectTrail.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "play/items/OnComplete.h"

Routine ObjectTrail::DoTask() {
    // Anchors are read only while no waypoints exist, and the result is kept, so later runs ignore
    // anchors that have moved.
    if (waypoints.empty()) {
        for (const Ref<Object>& anchor : path) {
            if (anchor) waypoints.push_back(anchor->Position());
        }
    }
    // With the defaults, 5 copies 0.05 s apart, the last leaves about 0.2 s after the first.
    for (int i = 0; i < quality; ++i) {
        Send();
        co_await Wait(gapTime);
    }
}

void ObjectTrail::Send() {
    // The waypoint check also guards front() below.
    if (!prefab || waypoints.empty()) return;
    Scene& s = scene();
    Object& copy = s.Instantiate(prefab, waypoints.front());
    // The tween dies with its object, so the pointer is alive whenever this runs.
    engine()
        .tweens()
        .MovePath(copy, waypoints, tweenArgs.speed)
        .SetSpeedBased()
        .SetEase(tweenArgs.easeType)
        .OnComplete([&s, o = &copy] {
            if (auto* arrival = o->GetComponent<OnComplete>()) {
                arrival->OnMoveComplete();
            } else {
                s.Destroy(*o);
            }
        });
}
