#include "chain/special/KindChange.h"

#include "chain/SphereController.h"
#include "chain/balls/MonoUtils.h"
#include "chain/balls/Sphere.h"

namespace {

void ShowMaterial(Sphere& ball, int material) {
    MonoUtils* registry = MonoUtils::instance;
    if (registry && material >= 0 &&
        material < static_cast<int>(registry->sphereMaterials.size())) {
        ball.material = registry->sphereMaterials[static_cast<size_t>(material)];
    }
}

}  // namespace

void KindChange::ToColor(Sphere& ball, int colorNumber) {
    ShowMaterial(ball, colorNumber);
    SphereController::ChangeSphereType(ball, ColorKind(colorNumber));
}

void KindChange::ToBlack(Sphere& ball) {
    ShowMaterial(ball, kBlackMaterial);
    SphereController::ChangeSphereType(ball, SphereKind::Black);
}

void KindChange::ToHidden(Sphere& ball) {
    ShowMaterial(ball, kHiddenMaterial);
    SphereController::ChangeSphereType(ball, SphereKind::Hidden);
    ball.hiddenType = ColorKind(SphereController::GetNormalRandom());
    SphereController::Add2ListTypes(ball.hiddenType);
}
