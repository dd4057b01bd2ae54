/*
 * Destroys its own object when ObjectTrail reports the path finished.
 */
#include "play/items/OnComplete.h"

#include "platform/Object.h"
#include "platform/Scene.h"

void OnComplete::OnMoveComplete() {
    scene().Destroy(object());
}
