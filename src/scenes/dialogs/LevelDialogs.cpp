#include "scenes/dialogs/LevelDialogs.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/dialogs/ContinueOfferDialog.h"
#include "play/dialogs/ResultDialog.h"
#include "play/level/LevelPlay.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "shell/dialogs/DialogController.h"

namespace LevelDialogs {

namespace {

void Put(DialogController& dialogs, DialogSlot type, Template dialog) {
    auto slot = static_cast<size_t>(type);
    if (dialogs.baseDialogs.size() <= slot) dialogs.baseDialogs.resize(slot + 1);
    dialogs.baseDialogs[slot] = std::move(dialog);
}

void ShowResult(const LevelPlay::Result& result) {
    DialogController* dialogs = DialogController::instance;
    Dialog* made = dialogs ? dialogs->GetDialog(DialogSlot::Result) : nullptr;
    auto* dialog = dynamic_cast<ResultDialog*>(made);
    if (!dialog) {
        Log::Error("Level " + std::to_string(result.level) + " ended with no result dialog");
        return;
    }
    dialog->numStars = result.numStars;
    dialog->score = result.score;
    dialog->isWin = result.isWin;
    dialog->bestScore = result.bestScore;
    dialog->newBest = result.newBest;
    dialog->rubies = result.rubies;
    dialogs->ShowDialog(dialog, DialogShow::ReplaceCurrent);
}

void ShowContinueOffer() {
    if (DialogController::instance) {
        DialogController::instance->ShowDialog(DialogSlot::ContinueOffer,
                                               DialogShow::ReplaceCurrent);
    }
}

}  // namespace

void Register(DialogController& dialogs, LevelPlay& level, const std::string& levelsDirectory) {
    Put(dialogs, DialogSlot::Pause, PauseTemplate());
    Put(dialogs, DialogSlot::ContinueOffer, ContinueOfferTemplate());
    Put(dialogs, DialogSlot::Result, ResultTemplate(levelsDirectory));
    level.onContinueOffer = ShowContinueOffer;
    level.onResult = ShowResult;

    if (!dialogs.scene().FindComponent<LevelRubyVideoButton>()) {
        dialogs.object().AddComponent<LevelRubyVideoButton>();
    }
}

}  // namespace LevelDialogs
