#include "play/PausingDialog.h"

#include "chain/GameState.h"
#include "platform/Engine.h"
#include "shell/DialogController.h"
#include "shell/SceneNavigation.h"
#include "shell/Timer.h"
#include "shell/UiSound.h"

void PausingDialog::Start() {
    YesNoDialog::Start();
    started_ = true;
    PauseAfterDelay();
}

void PausingDialog::Update() {
    YesNoDialog::Update();
    if (holdsField_ && isShowing) GameState::pauseGame = true;
}

void PausingDialog::Show() {
    YesNoDialog::Show();
    // Back in front after a dialog stacked over it: hiding dropped the pending pause.
    if (started_ && isShowing) PauseAfterDelay();
}

void PausingDialog::PauseAfterDelay() {
    // A dialog already on its way out must not freeze the field behind it.
    Timer::Schedule(*this, kPauseDelay, [this] {
        if (!isShowing) return;
        holdsField_ = true;
        GameState::pauseGame = true;
    });
}

void PausingDialog::Close() {
    if (!isShowing) return;
    holdsField_ = false;
    GameState::pauseGame = false;
    YesNoDialog::Close();
}

void PausingDialog::CloseDialog() {
    if (!isShowing) return;
    UiSound::Click();
    Close();
}

void PausingDialog::ReplayClick() {
    GameState::pauseGame = false;
    GoToScene(engine().SceneIndex());
    UiSound::Click();
    Close();
}

void PausingDialog::GoToScene(int sceneIndex) {
    // The dialog is gone before the fade ends; the scene's dialog controller lives until the
    // scene is replaced, so it keeps the change marked as under way.
    Component& requester =
        DialogController::instance ? static_cast<Component&>(*DialogController::instance) : *this;
    SceneNavigation::Load(requester, sceneIndex, true);
}
