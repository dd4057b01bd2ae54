#pragma once
#include "platform/Ref.h"
#include "play/PausingDialog.h"

class TButton;

// The pause dialog: music and sound switches, and the choice between going on, replaying and
// leaving to the map. Yes leaves to the map, no continues.
class PauseDialog : public PausingDialog {
public:
    static constexpr int kMapScene = 1;

    Ref<TButton> music;
    Ref<TButton> sound;

    void Start() override;
    // Every way out keeps what the switches show, the back key included.
    void Close() override;

    void MenuClick();
    void GotoMenu() { MenuClick(); }
    void ContinueClick();
    // Stores the switches: music starts or stops, sound is muted or not.
    void SaveSetting();
};
