/*
 * Combines the element's own switches with its object's live state.
 */
#include "shell/ui/UiElement.h"

#include "platform/Object.h"

bool UiElement::CatchesPointer() const {
    return blocksPointer && enabled && !object().IsDestroyed() && object().ActiveInHierarchy();
}
