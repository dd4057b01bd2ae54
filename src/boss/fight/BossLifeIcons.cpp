/*
 * Turns a life count into one of six pictures and draws it on the HUD at the object's position.
 * Above 4 neighbouring counts share a picture, so going from 9 lives to 8 changes nothing on
 * screen.
 */
#include "boss/fight/BossLifeIcons.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void BossLifeIcons::ShowLives(int lives) {
    int index = -1;
    if (lives >= 11) {
        index = 5;
    } else if (lives == 8 || lives == 9) {
        index = 4;
    } else if (lives == 6 || lives == 7) {
        index = 3;
    } else if (lives >= 0 && lives <= 4) {
        index = lives;
    }
    // 5 and 10 keep what is shown; a count below zero has no picture.
    if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
    image = pictures[static_cast<size_t>(index)];
}

void BossLifeIcons::Draw(DrawList& out) const {
    if (image) out.Sprite(image, object().Position(), {0.6f, 0.6f}, 0, {}, UiLayers::kHud);
}
