#include "services/ads/MapRubyVideoButton.h"

#include "shell/prefs/Rubies.h"

MapRubyVideoButton* MapRubyVideoButton::instance = nullptr;

void MapRubyVideoButton::OnDestroy() {
    RubyVideoButton::OnDestroy();
    if (instance == this) instance = nullptr;
}

void MapRubyVideoButton::OnUserEarnedReward() {
    Rubies::CreditBalance(0);
}
