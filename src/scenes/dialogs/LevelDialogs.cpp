#include "scenes/dialogs/LevelDialogs.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/VideoBack.h"
#include "play/level/MainController.h"
#include "services/ads/RewardedButton.h"
#include "shell/dialogs/DialogController.h"

namespace LevelDialogs {

namespace {

void Put(DialogController& dialogs, DialogType type, Template dialog) {
    auto slot = static_cast<size_t>(type);
    if (dialogs.baseDialogs.size() <= slot) dialogs.baseDialogs.resize(slot + 1);
    dialogs.baseDialogs[slot] = std::move(dialog);
}

void ShowResult(const MainController::Result& result) {
    DialogController* dialogs = DialogController::instance;
    Dialog* made = dialogs ? dialogs->GetDialog(DialogType::Complete) : nullptr;
    auto* dialog = dynamic_cast<CompleteDialog*>(made);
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
    dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
}

void ShowContinueOffer() {
    if (DialogController::instance) {
        DialogController::instance->ShowDialog(DialogType::PromoteQuit,
                                               DialogShow::REPLACE_CURRENT);
    }
}

}  // namespace

void Register(DialogController& dialogs, MainController& level,
              const std::string& levelsDirectory) {
    Put(dialogs, DialogType::Pause, PauseTemplate());
    Put(dialogs, DialogType::PromoteQuit, ContinueOfferTemplate());
    Put(dialogs, DialogType::Complete, ResultTemplate(levelsDirectory));
    level.onContinueOffer = ShowContinueOffer;
    level.onResult = ShowResult;

    if (!dialogs.scene().FindComponent<RewardedButton>()) {
        dialogs.object().AddComponent<RewardedButton>();
    }
}

}  // namespace LevelDialogs
