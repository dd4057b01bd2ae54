#pragma once
#include "chain/balls/Sphere.h"

// The guide ball that runs the path once when a level starts, showing where the chain will
// go. It is not in its controller's list and moves itself.
class Trace : public Sphere {
public:
    void Update() override { MyUpdate(); }
};
