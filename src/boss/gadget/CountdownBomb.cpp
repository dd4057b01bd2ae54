/*
 * Counts down in play time and completes the level at zero. Start draws the first count, and Next
 * both shows a digit and sets the wait that leads to the following call.
 */
#include "boss/gadget/CountdownBomb.h"

#include <string>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "play/level/LevelPlay.h"
#include "shell/ui/UiLayers.h"

void CountdownBomb::Start() {
    const int choice = engine().random().Range(0, kStartChoices);
    // With a highest start of 8, choice 0 gives 6 and choice 2 gives 8. The highest start must be
    // at least 2, or the count could begin below zero and miss the test for zero in Next.
    count_ = highestStart - (kStartChoices - 1) + choice;
    Next();
}

void CountdownBomb::Update() {
    if (goneOff_ || !PlaySteps::Running(scene())) return;
    if (steps_.Due()) Next();
    steps_.Advance();
}

void CountdownBomb::Next() {
    if (count_ == 0) {
        goneOff_ = true;
        if (LevelPlay* level = LevelPlay::In(scene())) level->OnComplete();
        return;
    }
    // Lowered before it is shown, so a start of 8 shows 7 first and lasts 7 + 6 + ... + 1 = 28
    // seconds.
    --count_;
    digit_ = count_;
    // Digit 0 waits no time: the bomb goes off on the next step.
    steps_.Wait(count_);
    if (count_ == 0) steps_.Wait(0);
}

void CountdownBomb::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    const float d = kRadius * 2.4f;
    out.Sprite(TextureId::Named(goneOff_ ? "gadget_bomb_spent" : "gadget_bomb"), at, {d, d}, 0, {},
               UiLayers::kFieldEffects);
    if (digit_ < 0 || goneOff_) return;
    // The plate sits on the bomb's belly; the digit reddens as the end nears.
    const Vec3 plate = at + Vec3(0, -0.06f, -0.01f);
    const Color ink = digit_ <= 2 ? Color(255, 70, 60) : Color(255, 236, 170);
    out.Text(std::to_string(digit_), plate + Vec3(0, -0.02f), 0.27f, ink, TextAlign::Center,
             UiLayers::kFieldEffects);
}
