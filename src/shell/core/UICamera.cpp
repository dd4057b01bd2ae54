/*
 * Defines the shared pointer, null until a camera's Awake sets it.
 */
#include "shell/core/UICamera.h"

UICamera* UICamera::instance = nullptr;
