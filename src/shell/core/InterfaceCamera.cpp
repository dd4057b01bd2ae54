/*
 * Defines the shared InterfaceCamera pointer, null until something sets it.
 */
#include "shell/core/InterfaceCamera.h"

InterfaceCamera* InterfaceCamera::instance = nullptr;
