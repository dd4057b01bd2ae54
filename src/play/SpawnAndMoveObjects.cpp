#include "play/SpawnAndMoveObjects.h"

#include "platform/Engine.h"
#include "platform/Object.h"

Routine SpawnAndMoveObjects::DoTask() {
    for (int i = 0; i < quality; ++i) {
        if (!prefab || waypoints.empty()) co_return;
        Scene& s = scene();
        Object& copy = s.Instantiate(prefab, waypoints.front());
        // The tween dies with its object, so the pointer is alive whenever this runs.
        engine()
            .tweens()
            .MovePath(copy, waypoints, tweenArgs.speed)
            .SetSpeedBased()
            .SetEase(tweenArgs.easeType)
            .OnComplete([&s, o = &copy] { s.Destroy(*o); });
        co_await Wait(gapTime);
    }
}
