#pragma once
#include "chain/balls/Ball.h"

// The guide ball that runs the path once when a level starts, showing where the chain will
// go. It is not in its controller's list and moves itself.
class GuideBall : public Ball {
public:
    void Update() override { StepAlongPath(); }
};
