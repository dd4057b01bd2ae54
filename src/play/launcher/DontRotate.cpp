/*
 * Sets its object's rotation back to zero on each update.
 */
#include "play/launcher/DontRotate.h"

#include "platform/Object.h"

void DontRotate::Update() {
    object().SetRotation(0);
}
