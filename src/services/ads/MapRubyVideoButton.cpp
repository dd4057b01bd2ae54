/*
 * Answers an earned reward with a credit of zero rubies.
 */
#include "services/ads/MapRubyVideoButton.h"

#include "shell/prefs/Rubies.h"

void MapRubyVideoButton::OnUserEarnedReward() {
    Rubies::CreditBalance(0);
}
