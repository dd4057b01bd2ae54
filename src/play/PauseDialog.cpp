/*
 * Loads the music and sound settings into two switches and stores the switches again on closing,
 * continuing, leaving for the map or opening the settings. Both Start and Show reload them, so a
 * change made in a dialog stacked on top appears on return.
 */
#include "play/PauseDialog.h"

#include "chain/GameState.h"
#include "shell/DialogController.h"
#include "shell/Music.h"
#include "shell/Sound.h"
#include "shell/TButton.h"
#include "shell/UiSound.h"

namespace {
void ShowSwitch(const Ref<TButton>& toggle, bool on) {
    if (!toggle) return;
    toggle->isOn = on;
    toggle->UpdateSprite();
}
}  // namespace

void PauseDialog::Start() {
    PausingDialog::Start();
    onYesClick = [this] { MenuClick(); };
    onNoClick = [this] { ContinueClick(); };
    ShowSwitches();
}

void PauseDialog::Show() {
    PausingDialog::Show();
    ShowSwitches();
}

void PauseDialog::ShowSwitches() {
    ShowSwitch(music, Music::IsEnabled());
    ShowSwitch(sound, Sound::IsEnabled());
}

void PauseDialog::Close() {
    // Tested before saving, so closing a dialog that is not showing stores nothing.
    if (!isShowing) return;
    SaveSetting();
    PausingDialog::Close();
}

void PauseDialog::MenuClick() {
    GameState::pauseGame = false;
    SaveSetting();
    GoToScene(kMapScene);
}

void PauseDialog::ContinueClick() {
    GameState::pauseGame = false;
    SaveSetting();
}

void PauseDialog::SaveSetting() {
    if (music) Music::SetEnabled(music->isOn, true);
    if (sound) Sound::SetEnabled(sound->isOn);
}

void PauseDialog::OpenSettings() {
    DialogController* dialogs = DialogController::instance;
    if (!isShowing || !dialogs || !dialogs->HasTemplate(DialogType::Settings)) return;
    UiSound::Click();
    // Stored before the settings dialog opens, since Show later reloads the switches from the
    // stored values and would drop unsaved ones.
    SaveSetting();
    dialogs->ShowDialog(DialogType::Settings, DialogShow::STACK);
}
