/*
 * Turns a press on a booster button into either an effect or a visit to the shop. OnClick checks
 * the level, then the stock, then whether the effect can run, and only after that takes one
 * booster and calls Apply. The stock id and the effect id may differ, because the badge's id takes
 * precedence for the stock. Level, launcher and effects are looked up in the scene at each press.
 */
#include "play/items/BoosterButton.h"

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/items/BoosterCountBadge.h"
#include "play/items/BoosterShopDialog.h"
#include "play/launcher/Launcher.h"
#include "play/level/LevelPlay.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/ui/Tabs.h"

namespace {
// The launcher's current ball exists and is not yet of `kind`, so a press is never wasted.
bool CurrentBallCanBecome(const Scene& scene, BallKind kind) {
    const Launcher* launcher = Launcher::In(scene);
    const Ball* current = launcher ? launcher->CurrentBall() : nullptr;
    // No launcher or no current ball counts as a no, so the booster stays in stock.
    return current && current->type != kind;
}
}  // namespace

void BoosterButton::OnClick() {
    const LevelPlay* level = LevelPlay::In(scene());
    // A completed level ignores the press entirely, shop included. A scene without a LevelPlay
    // does not block it.
    if (level && level->status == LevelPlay::Status::Completed) return;
    const BoosterCountBadge* number = boosterNumber.Get();
    const int stockID = number ? number->boosterID : boosterID;
    // Tested before CanUse, so an empty stock leads to the shop even when the effect could not run
    // at this moment.
    if (PlayerRecords::GetBoosterNumber(stockID) <= 0) {
        OpenShop();
        return;
    }
    // This must come before the debit: Apply reports no failure and gives nothing back.
    if (!CanUse(boosterID)) return;
    PlayerRecords::ChangeBoosterNumber(stockID, -1);
    Apply(boosterID);
}

bool BoosterButton::CanUse(int id) const {
    switch (id) {
        case RainOfBombs: {
            const auto* effects = scene().FindComponent<LevelWideEffects>();
            // One rain at a time: a press during a running rain is refused and costs nothing.
            return effects && effects->bombRainsRunning == 0;
        }
        case BombBall:
            return CurrentBallCanBecome(scene(), BallKind::Bomb);
        case MultiColorBalls:
            return CurrentBallCanBecome(scene(), BallKind::Joker);
        case ColorBall:
            return CurrentBallCanBecome(scene(), BallKind::ColourChanger);
        case PushBack:
        case Spare:
            // Needs a calm field, unlike the ball boosters above, which depend on the launcher's
            // current ball.
            return LevelScope::Ensure(scene()).play.IsCalm();
        default:
            // An unknown id is refused here, before anything is spent.
            return false;
    }
}

void BoosterButton::Apply(int id) {
    Launcher* launcher = Launcher::In(scene());
    switch (id) {
        case RainOfBombs:
            if (auto* effects = scene().FindComponent<LevelWideEffects>()) effects->StartBombRain();
            break;
        case BombBall:
            if (launcher) launcher->RequestSpecial(BallKind::Bomb);
            break;
        case MultiColorBalls:
            if (launcher) launcher->RequestSpecial(BallKind::Joker);
            break;
        case ColorBall:
            if (launcher) launcher->RequestSpecial(BallKind::ColourChanger);
            break;
        case PushBack:
            Chain::Backward(scene());
            break;
        default:
            break;
    }
}

void BoosterButton::OpenShop() {
    DialogController* dialogs = DialogController::In(scene());
    if (!dialogs || !dialogs->HasTemplate(DialogSlot::Shop)) return;
    Dialog* shop = dialogs->GetDialog(DialogSlot::Shop);
    if (!shop) return;
    if (auto* tabs = shop->object().GetComponentInChildren<Tabs>()) {
        // The tab is chosen before the dialog is shown. If the shop has no tabs, it still opens.
        tabs->SetCurrentTab(BoosterShopDialog::BOOSTERS_TAB);
    }
    dialogs->ShowDialog(shop, DialogShow::ReplaceCurrent);
}
