#include "play/dialogs/FieldPausingDialog.h"

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/SceneNavigation.h"
#include "shell/sound/UiSound.h"

void FieldPausingDialog::Start() {
    YesNoDialog::Start();
    PauseAfterDelay();
}

void FieldPausingDialog::Update() {
    YesNoDialog::Update();
    if (holdsField_ && isShowing) RunState::Of(engine()).fieldPaused = true;
}

void FieldPausingDialog::PauseAfterDelay() {
    // Run by the scene's dialog manager, not by this dialog: a dialog stacked over this one
    // hides it, which would drop the task, and the chains would roll on behind them both.
    DialogController* dialogs = DialogController::In(scene());
    Component& runner =
        dialogs ? static_cast<Component&>(*dialogs) : static_cast<Component&>(*this);
    Ref<FieldPausingDialog> self(this);
    Timer::Schedule(runner, kPauseDelay, [self] {
        FieldPausingDialog* dialog = self.Get();
        // A dialog already on its way out must not freeze the field behind it; one hidden
        // under another is still up.
        if (!dialog || dialog->IsClosing()) return;
        dialog->holdsField_ = true;
        RunState::Of(dialog->engine()).fieldPaused = true;
    });
}

void FieldPausingDialog::Close() {
    if (!isShowing) return;
    holdsField_ = false;
    RunState::Of(engine()).fieldPaused = false;
    YesNoDialog::Close();
}

void FieldPausingDialog::CloseDialog() {
    if (!isShowing) return;
    UiSound::Click(engine());
    Close();
}

void FieldPausingDialog::ReplayClick() {
    RunState::Of(engine()).fieldPaused = false;
    GoToScene(engine().SceneIndex());
    UiSound::Click(engine());
    Close();
}

void FieldPausingDialog::GoToScene(int sceneIndex) {
    // The dialog is gone before the fade ends; the scene's dialog controller lives until the
    // scene is replaced, so it keeps the change marked as under way.
    DialogController* dialogs = DialogController::In(scene());
    Component& requester = dialogs ? static_cast<Component&>(*dialogs) : *this;
    SceneNavigation::Load(requester, sceneIndex, true);
}
