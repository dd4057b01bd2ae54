/*
 * Adds rating or the decline time after the base handling; a press while not showing does neither.
 */
#include "shell/dialogs/RateDialog.h"

#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/Rating.h"

void RateDialog::OnYesClick() {
    if (!isShowing) return;
    YesNoDialog::OnYesClick();
    Rating::RateGame(engine());
}

void RateDialog::OnNoClick() {
    if (!isShowing) return;
    YesNoDialog::OnNoClick();
    PlayerRecords::SetAskRateTime();
}
