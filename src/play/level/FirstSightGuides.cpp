/*
 * While the level is being played with no dialog up, notes on each step whether a hint is showing.
 * On every sixth frame with none up, it scans the chains' balls and then the sightings, and shows
 * at most one new hint. Balls come first, so a sighting waits until no ball on the field has a
 * hint left to give.
 */
#include "play/level/FirstSightGuides.h"

#include <optional>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/PlayField.h"
#include "platform/Engine.h"
#include "play/level/LevelPlay.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"

namespace {
std::optional<Guide::Type> HintFor(const Ball& ball) {
    switch (ball.type) {
        case BallKind::Pusher:
            return Guide::Type::Pusher;
        case BallKind::Hidden:
            return Guide::Type::Hidden;
        case BallKind::Black:
            return Guide::Type::Black;
        case BallKind::Ghost:
            return Guide::Type::Ghost;
        case BallKind::Stone:
            return Guide::Type::Stone;
        case BallKind::TimeBomb:
            return Guide::Type::TimeBomb;
        default:
            break;
    }
    // Reached only by kinds without a hint of their own: an iced Stone gives Stone, an iced Red
    // gives Ice.
    if (ball.iceLayer > 0) return Guide::Type::Ice;
    return std::nullopt;
}
}  // namespace

bool FirstSightGuides::ShowFirst(Guide::Type type) {
    if (shown_.count(type) || Guide::IsDone(type)) return false;
    shown_.insert(type);
    if (GuideController* guides = GuideController::In(scene())) guides->Show(type);
    return true;
}

void FirstSightGuides::Update() {
    LevelPlay* level = LevelPlay::In(scene());
    GuideController* guides = GuideController::In(scene());
    if (!level || !guides || level->status != LevelPlay::Status::Playing) return;
    const DialogController* dialogs = DialogController::In(scene());
    if (dialogs && dialogs->IsDialogShowing()) return;
    // Every step, so that even a hint closed at once counts as seen.
    if (guides->IsAnyShowing()) {
        hintSeen_ = true;
        return;
    }
    // Looked for only every few steps: a ball needs a moment to roll into view anyway.
    if (engine().frame() % 6 != 0) return;
    for (const auto& path : level->chains) {
        if (!path) continue;
        for (const auto& ref : path->balls) {
            const Ball* ball = ref.Get();
            if (!ball || !PlayField::Contains(ball->Position())) continue;
            std::optional<Guide::Type> hint = HintFor(*ball);
            // A ball whose hint was already shown does not end the search; the scan goes on to the
            // next one.
            if (hint && ShowFirst(*hint)) return;
        }
    }
    for (const Sighting& s : sightings) {
        // The set covers a hint this watcher has just shown, before a later step sees it on screen
        // and sets the flag.
        if (s.onlyInAQuietLevel && (hintSeen_ || !shown_.empty())) continue;
        // The cheap checks come first, so inView is not called for a settled hint; it must be set,
        // since calling an empty function throws.
        if (shown_.count(s.type) || Guide::IsDone(s.type) || !s.inView(scene())) continue;
        ShowFirst(s.type);
        return;
    }
}
