/*
 * Defines the shared UICamera pointer, null until something sets it.
 */
#include "UICamera.h"

UICamera* UICamera::instance = nullptr;
