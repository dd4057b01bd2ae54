/*
 * Defines the shared registry pointer, null until an Awake sets it.
 */
#include "MonoUtils.h"

MonoUtils* MonoUtils::instance = nullptr;
