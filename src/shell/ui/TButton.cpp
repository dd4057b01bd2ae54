/*
 * Adds an on/off state with matching pictures to the base button's click.
 */
#include "shell/ui/TButton.h"

#include "platform/Object.h"
#include "shell/ui/UiImage.h"

void TButton::Start() {
    MyButton::Start();
    UpdateSprite();
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    isOn = !isOn;
    UpdateSprite();
}

void TButton::UpdateSprite() {
    if (image) {
        TextureId shown = isOn ? on : off;
        // A state without a texture leaves the previous picture in place.
        if (shown) image->texture = shown;
    }
    if (offMark) offMark->SetActive(!isOn);
}
