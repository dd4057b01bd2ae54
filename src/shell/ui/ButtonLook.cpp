/*
 * Switches a button between two looks by writing its clickability, label colour and pictures
 * together; parts that are not set are skipped.
 */
#include "shell/ui/ButtonLook.h"

#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiText.h"

void ButtonLook::SetActiveSprite(bool active) {
    isActive = active;
    if (button) button->interactable = active;
    if (buttonText) buttonText->color = active ? activeTextColor : inactiveTextColor;
    const std::vector<TextureId>& sprites = active ? activeSprites : inactiveSprites;
    // Stops at the shorter list: with three images and two sprites, the third picture keeps its
    // texture and visibility.
    for (size_t i = 0; i < images.size() && i < sprites.size(); ++i) {
        if (!images[i]) continue;
        images[i]->texture = sprites[i];
        // A picture without a texture would draw as a plain rectangle; hide it instead.
        images[i]->enabled = static_cast<bool>(sprites[i]);
    }
}

void ButtonLook::SetText(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}
