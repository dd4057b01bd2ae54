/*
 * Keeps the ruby balance as ready-made text, so drawing does not query the balance.
 */
#include "shell/ui/RubyBalanceLabel.h"

#include "platform/Object.h"
#include "shell/prefs/Rubies.h"

void RubyBalanceLabel::Start() {
    // Filled before subscribing, so the label has its text without waiting for a first change.
    UpdateBalance();
    subscription_ = Rubies::onBalanceChanged.Subscribe([this] { OnBalanceChanged(); });
}

void RubyBalanceLabel::OnDestroy() {
    Rubies::onBalanceChanged.Unsubscribe(subscription_);
}

void RubyBalanceLabel::UpdateBalance() {
    text_ = std::to_string(Rubies::GetBalance());
}

void RubyBalanceLabel::Draw(DrawList& out) const {
    out.Text(text_, object().Position(), textSize * object().WorldScale().y, color, align, layer);
}
