#pragma once
#include "chain/level/ObstacleSpecs.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Object;

// Switches a fixed obstacle (tagged "vatcan") off when the level starts, then on for `shown`
// seconds after every `hidden` seconds. A shot that meets it while it is on breaks it for good.
class BlinkingObstacle : public Component {
public:
    explicit BlinkingObstacle(const BlinkerSpec& setup) : setup(setup) {}

    void Start() override;

    BlinkerSpec setup;
    Ref<Object> wall;
    // Times it has come on.
    int shownCount = 0;

private:
    Routine Loop();
};
