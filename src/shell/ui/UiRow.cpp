/*
 * Rewrites each shown child's x every Update: 0, -1.05, -2.1 with the defaults.
 */
#include "shell/ui/UiRow.h"

#include "platform/Object.h"

void UiRow::Update() {
    int place = 0;
    for (Object* child : object().Children()) {
        if (!child->IsActiveSelf()) continue;
        child->localPosition.x = direction * spacing * static_cast<float>(place++);
    }
}
