#pragma once
#include "shell/navigation/SceneController.h"

// The home screen's scene controller; everything it does is the base behaviour.
class HomeController : public SceneController {};
