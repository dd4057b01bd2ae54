/*
 * Copies the stored music and sound settings into two toggles and writes the toggles back. Start
 * and Show both load them, while closing, either answer and opening the settings store them. The
 * two answers also clear the field's pause flag.
 */
#include "play/dialogs/PauseDialog.h"

#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/ToggleButton.h"

namespace {
// Setting isOn directly leaves the picture as it was, so the sprite is refreshed by hand. A
// missing toggle is skipped.
void ShowSwitch(const Ref<ToggleButton>& toggle, bool on) {
    if (!toggle) return;
    toggle->isOn = on;
    toggle->UpdateSprite();
}
}  // namespace

void PauseDialog::Start() {
    FieldPausingDialog::Start();
    onYesClick = [this] { MenuClick(); };
    onNoClick = [this] { ContinueClick(); };
    ShowSwitches();
}

void PauseDialog::Show() {
    FieldPausingDialog::Show();
    ShowSwitches();
}

void PauseDialog::ShowSwitches() {
    ShowSwitch(music, Music::IsEnabled());
    ShowSwitch(sound, Sound::IsEnabled());
}

void PauseDialog::Close() {
    // While the dialog is not showing, nothing is stored, so stale switches cannot overwrite the
    // settings.
    if (!isShowing) return;
    SaveSetting();
    FieldPausingDialog::Close();
}

void PauseDialog::MenuClick() {
    RunState::Of(engine()).fieldPaused = false;
    SaveSetting();
    GoToScene(kMapScene);
}

void PauseDialog::ContinueClick() {
    RunState::Of(engine()).fieldPaused = false;
    SaveSetting();
}

void PauseDialog::SaveSetting() {
    if (music) Music::SetEnabled(engine(), music->isOn, true);
    if (sound) Sound::SetEnabled(engine(), sound->isOn);
}

void PauseDialog::OpenSettings() {
    DialogController* dialogs = DialogController::In(scene());
    if (!isShowing || !dialogs || !dialogs->HasTemplate(DialogSlot::Settings)) return;
    UiSound::Click(engine());
    // Stored before the other dialog goes on top: Show() reloads the switches from the settings,
    // so a flip not yet saved would be lost.
    SaveSetting();
    dialogs->ShowDialog(DialogSlot::Settings, DialogShow::Stack);
}
