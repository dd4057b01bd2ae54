/*
 * Sets the ball's material from the registry, then passes the kind change to the level's colour
 * tally. Without a registry, or with an index outside its materials, the picture stays as it was
 * but the kind still changes.
 */
#include "chain/special/KindChange.h"

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "shell/core/RunState.h"

namespace {

void ShowMaterial(Ball& ball, int material) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(ball.scene());
    if (registry && material >= 0 && material < static_cast<int>(registry->ballMaterials.size())) {
        ball.material = registry->ballMaterials[static_cast<size_t>(material)];
    }
}

}  // namespace

void KindChange::ToColor(Ball& ball, int colorNumber) {
    ShowMaterial(ball, colorNumber);
    ball.level().colours.ChangeKind(ball, ColorKind(colorNumber));
}

void KindChange::ToBlack(Ball& ball) {
    ShowMaterial(ball, kBlackMaterial);
    ball.level().colours.ChangeKind(ball, BallKind::Black);
}

void KindChange::ToHidden(Ball& ball) {
    ShowMaterial(ball, kHiddenMaterial);
    LevelState& level = ball.level();
    level.colours.ChangeKind(ball, BallKind::Hidden);
    ball.hiddenColour = ColorKind(Chain::NextColour(
        level.definition, RunState::Of(ball.engine()).colourRun, ball.engine().random()));
    // ChangeKind was told only of Hidden, so the colour underneath, drawn after it, has to be
    // added to the tally separately.
    level.colours.Add(ball.hiddenColour);
}
