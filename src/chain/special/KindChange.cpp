#include "chain/special/KindChange.h"

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "shell/core/RunState.h"

namespace {

void ShowMaterial(Ball& ball, int material) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(ball.scene());
    if (registry && material >= 0 &&
        material < static_cast<int>(registry->sphereMaterials.size())) {
        ball.material = registry->sphereMaterials[static_cast<size_t>(material)];
    }
}

}  // namespace

void KindChange::ToColor(Ball& ball, int colorNumber) {
    ShowMaterial(ball, colorNumber);
    Chain::ChangeKind(ball, ColorKind(colorNumber));
}

void KindChange::ToBlack(Ball& ball) {
    ShowMaterial(ball, kBlackMaterial);
    Chain::ChangeKind(ball, BallKind::Black);
}

void KindChange::ToHidden(Ball& ball) {
    ShowMaterial(ball, kHiddenMaterial);
    Chain::ChangeKind(ball, BallKind::Hidden);
    ball.hiddenColour = ColorKind(Chain::GetNormalRandom(RunState::Of(ball.engine()).colourRun));
    Chain::Add2ListTypes(ball.hiddenColour);
}
