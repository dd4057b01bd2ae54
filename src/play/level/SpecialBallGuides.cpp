/*
 * Looks over the balls on every path for one whose kind or ice has a hint, and shows at most one
 * hint per pass. Update first checks that a level is being played and nothing covers the field,
 * then HintFor picks the hint for each ball inside the field. The set of shown hints and the hints
 * already done filter out repeats.
 */
#include "play/level/SpecialBallGuides.h"

#include <optional>

#include "chain/SphereController.h"
#include "chain/balls/Sphere.h"
#include "chain/level/PlayField.h"
#include "platform/Engine.h"
#include "play/level/MainController.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"

namespace {
std::optional<Guide::Type> HintFor(const Sphere& ball) {
    switch (ball.type) {
        case SphereKind::Pusher:
            return Guide::Type::Pusher;
        case SphereKind::Hidden:
            return Guide::Type::Hidden;
        case SphereKind::Black:
            return Guide::Type::Black;
        case SphereKind::Ghost:
            return Guide::Type::Ghost;
        case SphereKind::Stone:
            return Guide::Type::Stone;
        case SphereKind::BombTime:
            return Guide::Type::bomtime;
        default:
            break;
    }
    // Reached only when the kind gave no hint, so an iced Stone ball yields the Stone hint, not
    // the ice one.
    if (ball.iceLayer > 0) return Guide::Type::bang;
    return std::nullopt;
}
}  // namespace

void SpecialBallGuides::Update() {
    MainController* level = MainController::instance;
    GuideController* guides = GuideController::instance;
    if (!level || !guides || level->status != MainController::Status::Playing) return;
    if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;
    // Checked only every few steps: a ball needs a moment to roll into view anyway.
    if (engine().frame() % 6 != 0 || guides->IsAnyShowing()) return;
    for (const auto& path : level->sphereControllers) {
        if (!path) continue;
        for (const auto& ref : path->spheres) {
            const Sphere* ball = ref.Get();
            if (!ball || !PlayField::Contains(ball->Position())) continue;
            std::optional<Guide::Type> hint = HintFor(*ball);
            if (!hint || shown_.count(*hint) || Guide::IsDone(*hint)) continue;
            // Recorded before the return: the pass stops at one hint, and the next waits until
            // none is showing.
            shown_.insert(*hint);
            guides->Show(*hint);
            return;
        }
    }
}
