#pragma once
#include "platform/Component.h"

// The edge of the play field: a shot that leaves it without touching anything is removed,
// which ends its flight so the launcher can fire again.
class FieldEdge : public Component {
public:
    void OnTriggerExit(Object& other) override;
};
