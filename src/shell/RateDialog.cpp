/*
 * Follows a yes with the rating and a no with SetAskRateTime; clicks are ignored unless the dialog
 * is showing.
 */
#include "shell/RateDialog.h"

#include "shell/CUtils.h"
#include "shell/TavlonUtils.h"

void RateDialog::OnYesClick() {
    if (!isShowing) return;
    YesNoDialog::OnYesClick();
    CUtils::RateGame();
}

void RateDialog::OnNoClick() {
    if (!isShowing) return;
    YesNoDialog::OnNoClick();
    Tavlon::Utils::SetAskRateTime();
}
