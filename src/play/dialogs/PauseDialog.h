#pragma once
#include "platform/Ref.h"
#include "play/dialogs/FieldPausingDialog.h"

class ToggleButton;

// The pause dialog: music and sound switches, the way to the settings, and the choice between
// going on, replaying and leaving to the map. Yes leaves to the map, no continues.
class PauseDialog : public FieldPausingDialog {
public:
    static constexpr int kMapScene = 1;

    Ref<ToggleButton> music;
    Ref<ToggleButton> sound;

    void Start() override;
    // Back in front (after the settings or the replay question): the switches show the
    // settings as they are now.
    void Show() override;
    // Every way out keeps what the switches show, the back key included.
    void Close() override;

    void MenuClick();
    void GotoMenu() { MenuClick(); }
    void ContinueClick();
    // Stores the switches: music starts or stops, sound is muted or not.
    void SaveSetting();
    // The settings dialog over this one; it starts from what the switches show.
    void OpenSettings();

private:
    void ShowSwitches();
};
