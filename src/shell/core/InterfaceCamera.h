#pragma once
#include "shell/core/ScreenFitCamera.h"

// The scene's interface camera; layout helpers read its extents.
class InterfaceCamera : public ScreenFitCamera {
public:
    static InterfaceCamera* instance;
    void Awake() override {
        instance = this;
        ScreenFitCamera::Awake();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
