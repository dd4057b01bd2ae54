/*
 * Switches an object's collider and activity off at once, then sets its destruction one step
 * later.
 */
#include "boss/battle/RemoveAfterContact.h"

#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/Scene.h"

void RemoveAfterContact(Object& object) {
    if (object.IsDestroyed()) return;
    if (object.collider) object.collider->enabled = false;
    object.SetActive(false);
    object.GetScene().Destroy(object, GameTime::kDeltaTime);
}
