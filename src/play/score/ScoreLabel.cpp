#include "play/score/ScoreLabel.h"

#include "chain/level/ChainHooks.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "play/score/ScoreProgressBar.h"
#include "shell/ui/UiLayers.h"

ScoreLabel* ScoreLabel::instance = nullptr;

void ScoreLabel::Awake() {
    instance = this;
    ChainHooks::addScore = [this](int points) { AddScore(points); };
}

void ScoreLabel::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    ChainHooks::addScore = nullptr;
}

void ScoreLabel::SetNumber(int value) {
    _number = value;
    shown_ = std::to_string(value);
}

void ScoreLabel::AddScore(int value) {
    SetNumber(_number + value);
    if (ScoreProgressBar* bar = progress.Get()) {
        bar->SetCurrent(bar->Current() + static_cast<float>(value));
    }
}

void ScoreLabel::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    const float k = object().WorldScale().y;
    // A dark copy one pixel down keeps the number readable over any background.
    out.Text(shown_, at + Vec3(0.02f, -0.02f) * k, textHeight * k, Color(20, 16, 30, 200),
             TextAlign::Left, UiLayers::kHud);
    out.Text(shown_, at, textHeight * k, Color(255, 236, 170), TextAlign::Left, UiLayers::kHud);
}
