/*
 * Keeps the score as ready-made text that changes only when the score does. Follow shows the
 * current total, then each change notice passes through Show to what Draw prints.
 */
#include "play/score/ScoreLabel.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "play/score/LevelScore.h"
#include "shell/ui/UiLayers.h"

void ScoreLabel::Follow(LevelScore& score) {
    Show(score.Points());
    // The callback can outlive the label, so it holds a Ref and does nothing once the label is
    // gone.
    Ref<ScoreLabel> self(this);
    score.onChanged.Subscribe([self](const LevelScore& changed) {
        if (self) self->Show(changed.Points());
    });
}

void ScoreLabel::Show(int value) {
    number_ = value;
    shown_ = std::to_string(value);
}

void ScoreLabel::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    const float k = object().WorldScale().y;
    // A dark copy one pixel down keeps the number readable over any background.
    out.Text(shown_, at + Vec3(0.02f, -0.02f) * k, textHeight * k, Color(20, 16, 30, 200),
             TextAlign::Left, UiLayers::kHud);
    out.Text(shown_, at, textHeight * k, Color(255, 236, 170), TextAlign::Left, UiLayers::kHud);
}
