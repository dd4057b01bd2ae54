/*
 * Runs a level's countdown in whole seconds and ends the level when it reaches zero. Each tick
 * takes a second off, refreshes the text and the warning, and then Check either arms the next
 * one-second wait or finishes the level. Once ended_ is set, ticks and time bonuses are ignored.
 */
#include "boss/gadget/LevelClock.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "play/level/LevelPlay.h"
#include "shell/ui/UiText.h"

namespace {
// The path count a clock that wins hands the level: it finishes the level's only path.
constexpr int kClockPath = 100;
const Color kCalm(255, 255, 255), kUrgent(255, 92, 80);
}  // namespace

void LevelClock::Start() {
    ShowTime();
    if (UiText* hurry = hurryUpText.Get()) hurry->object().SetActive(false);
    Check();
}

void LevelClock::Update() {
    if (ended_ || !PlaySteps::Running(scene())) return;
    if (steps_.Due()) {
        --secondsLeft;
        ShowTime();
        // True just for the second that reads exactly 10; the tick to 9 clears it and hides the
        // warning again.
        hurryUp_ = secondsLeft == kHurryUpAt;
        if (UiText* hurry = hurryUpText.Get()) {
            hurry->object().SetActive(hurryUp_);
            // A small lift, so the warning is seen to arrive.
            if (hurryUp_) hurry->object().localPosition.y += GameTime::kDeltaTime;
        }
        Check();
    }
    // Advancing after the Due test makes the wait armed in Start last one full second.
    steps_.Advance();
}

void LevelClock::AddSeconds(int seconds) {
    if (ended_) return;
    secondsLeft += seconds;
    ShowTime();
}

void LevelClock::Check() {
    if (secondsLeft > 0) {
        steps_.Wait(1);
        return;
    }
    ended_ = true;
    if (UiText* text = clockText.Get()) text->object().SetActive(false);
    LevelPlay* level = LevelPlay::In(scene());
    if (!level) return;
    if (winsWhenTimeRunsOut) {
        level->OnCompletePath(kClockPath);
    } else {
        level->OnComplete();
    }
}

void LevelClock::ShowTime() {
    UiText* text = clockText.Get();
    if (!text) return;
    text->SetText(kPrefix + std::to_string(secondsLeft));
    text->color = secondsLeft <= kHurryUpAt ? kUrgent : kCalm;
}
