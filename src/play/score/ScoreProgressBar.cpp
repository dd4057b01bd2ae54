#include "play/score/ScoreProgressBar.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "play/score/LevelScore.h"
#include "shell/ui/UiLayers.h"

void ScoreProgressBar::Follow(LevelScore& score) {
    marks_ = score.marks;
    Show(score);
    Ref<ScoreProgressBar> self(this);
    score.onChanged.Subscribe([self](const LevelScore& changed) {
        if (self) self->Show(changed);
    });
}

void ScoreProgressBar::Show(const LevelScore& score) {
    // A level without a target has no bar and earns no stars.
    if (score.Target() == 0) return;
    fillWidth = score.Progress() * maxWidth;
    lit_.resize(marks_.size(), false);
    for (size_t i = 0; i < marks_.size(); ++i) {
        if (lit_[i] || !score.MarkReached(i)) continue;
        if (i < stars.size() && stars[i]) stars[i]->SetActive(true);
        lit_[i] = true;
    }
}

Vec3 ScoreProgressBar::MarkPosition(size_t i) const {
    float f = i < marks_.size() ? marks_[i] : 0.f;
    return object().Position() + Vec3(f * maxWidth * object().WorldScale().x, 0);
}

void ScoreProgressBar::Draw(DrawList& out) const {
    // The object's position is the left end of the bar; sizes follow the HUD block's scale.
    const float k = object().WorldScale().x;
    const float width = maxWidth * k, thick = height * k, fill = fillWidth * k;
    Vec3 left = object().Position();
    Vec3 centre = left + Vec3(width * 0.5f, 0);
    out.Rect(centre, {width + 0.06f * k, thick + 0.06f * k}, Color(20, 18, 40, 210), UiLayers::kHud,
             thick * 0.5f);
    if (fill > 0) {
        out.Rect(left + Vec3(fill * 0.5f, 0), {fill, thick}, Color(120, 220, 110), UiLayers::kHud,
                 thick * 0.4f);
    }
    // Unlit marks; the star objects draw themselves over them once lit.
    static const TextureId kUnlit = TextureId::Named("star_empty");
    for (size_t i = 0; i < marks_.size(); ++i) {
        out.Sprite(kUnlit, MarkPosition(i), {0.32f * k, 0.32f * k}, 0, Color(), UiLayers::kHud);
    }
}
