/*
 * Caches the balance as text at start, listens for balance changes until destroyed, and draws the
 * cached text scaled with its object.
 */
#include "shell/ui/CurrencyBallance.h"

#include "platform/Object.h"
#include "shell/prefs/CurrencyController.h"

void CurrencyBallance::Awake() {
    instance = this;
}

void CurrencyBallance::Start() {
    UpdateBalance();
    subscription_ = CurrencyController::onBalanceChanged.Subscribe([this] { OnBalanceChanged(); });
}

void CurrencyBallance::OnDestroy() {
    CurrencyController::onBalanceChanged.Unsubscribe(subscription_);
    // Cleared only while it still points here, so a later label that registered itself in Awake
    // stays registered.
    if (instance == this) instance = nullptr;
}

void CurrencyBallance::UpdateBalance() {
    text_ = std::to_string(CurrencyController::GetBalance());
}

void CurrencyBallance::Draw(DrawList& out) const {
    out.Text(text_, object().Position(), textSize * object().LossyScale().y, color, align, layer);
}
