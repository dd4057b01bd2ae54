/*
 * Caches one booster's stock as text and an empty flag, and draws both as a round badge. Start
 * reads the stock once and subscribes to changes; each change of the matching id refreshes the
 * cache, so Draw does not query the records.
 */
#include "play/items/BoosterCountBadge.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/ui/UiPalette.h"

void BoosterCountBadge::Start() {
    UpdateUI();
    // The callback captures this object, so the handle is kept for OnDestroy to end the
    // subscription before the object goes away.
    subscription_ = PlayerRecords::onBoosterNumberChanged.Subscribe(
        [this](int changedID) { OnBoosterNumberChanged(changedID); });
}

void BoosterCountBadge::OnDestroy() {
    if (subscription_) PlayerRecords::onBoosterNumberChanged.Unsubscribe(subscription_);
    // Zero stands for no subscription, so a second call would not unsubscribe again.
    subscription_ = 0;
}

void BoosterCountBadge::OnBoosterNumberChanged(int changedID) {
    if (changedID == boosterID) UpdateUI();
}

void BoosterCountBadge::UpdateUI() {
    const int stock = PlayerRecords::GetBoosterNumber(boosterID);
    text_ = std::to_string(stock);
    empty_ = stock <= 0;
}

void BoosterCountBadge::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    const float r = badgeRadius * object().WorldScale().x;
    // An empty stock shows in the warning colour: a press opens the shop instead.
    const Color fill = empty_ ? UiPalette::kCoral : UiPalette::kDeep;
    // The larger gold disc goes down first and leaves a rim of 0.025 around the fill. The rim
    // keeps that width at any scale.
    out.Circle(at, r + 0.025f, UiPalette::kGold, layer);
    out.Circle(at, r, fill, layer);
    out.Text(text_, at + Vec3(0, -r * 0.06f), r * 1.15f, UiPalette::kText, TextAlign::Center,
             layer);
}
