#pragma once
#include "shell/core/CCamera.h"

// The scene's interface camera; layout helpers read its extents.
class UICamera : public CCamera {
public:
    static UICamera* instance;
    void Awake() override {
        instance = this;
        CCamera::Awake();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
