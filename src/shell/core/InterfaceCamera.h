#pragma once
#include "shell/core/ScreenFitCamera.h"

// The scene's interface camera, a type of its own so that layout code finds it in its scene.
class InterfaceCamera : public ScreenFitCamera {};
