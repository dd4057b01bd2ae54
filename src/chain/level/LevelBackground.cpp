#include "chain/level/LevelBackground.h"

#include "chain/level/PlayField.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void LevelBackground::Draw(DrawList& out) const {
    // It never changes during a level: part of the backdrop.
    out.Backdrop().Sprite(picture, object().Position(),
                          {2 * PlayField::kHalfWidth, 2 * PlayField::kHalfHeight}, 0, {},
                          UiLayers::kBackground);
}
