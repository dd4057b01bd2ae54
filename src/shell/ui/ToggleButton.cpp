/*
 * Flips an on/off state on each click, after the base click, and redraws the picture and off mark
 * from it.
 */
#include "shell/ui/ToggleButton.h"

#include "platform/Object.h"
#include "shell/ui/UiImage.h"

void ToggleButton::Start() {
    ButtonBehaviour::Start();
    UpdateSprite();
}

void ToggleButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    isOn = !isOn;
    UpdateSprite();
}

void ToggleButton::UpdateSprite() {
    if (image) {
        TextureId shown = isOn ? on : off;
        // A state without a texture keeps the last picture.
        if (shown) image->texture = shown;
    }
    if (offMark) offMark->SetActive(!isOn);
}
