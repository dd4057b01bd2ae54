#pragma once
#include "platform/Component.h"

// Keeps its object upright under a turning parent (labels and icons on the launcher).
class DontRotate : public Component {
public:
    void Update() override;
};
