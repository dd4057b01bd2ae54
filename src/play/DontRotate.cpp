/*
 * Sets its object's rotation to 0 at each update, undoing turns.
 */
#include "play/DontRotate.h"

#include "platform/Object.h"

void DontRotate::Update() {
    object().SetRotation(0);
}
