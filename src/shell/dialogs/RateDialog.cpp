#include "shell/dialogs/RateDialog.h"

#include "shell/core/CUtils.h"
#include "shell/prefs/PlayerRecords.h"

void RateDialog::OnYesClick() {
    if (!isShowing) return;
    YesNoDialog::OnYesClick();
    CUtils::RateGame(engine());
}

void RateDialog::OnNoClick() {
    if (!isShowing) return;
    YesNoDialog::OnNoClick();
    PlayerRecords::SetAskRateTime();
}
