#pragma once
#include "platform/Component.h"

// On an object sent along a path: it removes itself when it arrives.
class OnComplete : public Component {
public:
    virtual void OnMoveComplete();
};
