#pragma once
#include "shell/dialogs/YesNoDialog.h"

// A dialog that covers the field: it holds the chains still from shortly after it opens
// until it is left, whichever way that happens (a button, the back key, a dialog replacing
// it), so the field never stays frozen without a dialog in front of it. A dialog stacked over
// it does not end the hold, nor one on its way. While it holds the field it keeps holding it,
// even when something else lets go meanwhile (a rewarded video that was closed early hands
// back a pause it never owned).
class FieldPausingDialog : public YesNoDialog {
public:
    // Lets the dialog finish coming in before the chains stop.
    static constexpr float kPauseDelay = 0.5f;

    void Start() override;
    void Update() override;
    void Close() override;

    void CloseDialog();
    // Restarts the level through the screen fade.
    void ReplayClick();

protected:
    // Leaves the level scene for `sceneIndex` (the current one again for a replay).
    void GoToScene(int sceneIndex);

private:
    void PauseAfterDelay();
    bool holdsField_ = false;
};
