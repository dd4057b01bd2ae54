/*
 * Handles a press on a footer booster: it opens the shop when the stock is empty, and otherwise
 * spends one booster and starts its effect. OnClick runs the checks in a fixed order, CanUse
 * decides without changing anything, and Apply acts on the launcher or the chains. These are
 * reached through shared instances, which may be null, so each is tested before use.
 */
#include "play/items/FooterBooster.h"

#include "chain/SphereController.h"
#include "chain/balls/MonoUtils.h"
#include "chain/balls/Sphere.h"
#include "chain/level/GameState.h"
#include "platform/Object.h"
#include "play/items/BoosterNumber.h"
#include "play/items/ShopDialog.h"
#include "play/launcher/BallShooter.h"
#include "play/level/MainController.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/TavlonUtils.h"
#include "shell/ui/TabBehaviour.h"

namespace {
// The launcher's current ball exists and is not yet of `kind`, so a press is never wasted.
bool CurrentBallCanBecome(SphereKind kind) {
    const BallShooter* launcher = BallShooter::instance;
    const Sphere* current = launcher ? launcher->CurrentBall() : nullptr;
    // Without a launcher or a loaded ball the answer is no, and the same holds when the ball
    // already has the wanted kind.
    return current && current->type != kind;
}
}  // namespace

void FooterBooster::OnClick() {
    // Once the level is completed the press does nothing, not even open the shop.
    if (MainController::instance &&
        MainController::instance->status == MainController::Status::Completed) {
        return;
    }
    const BoosterNumber* number = boosterNumber.Get();
    // The badge's id names the stock to test and spend, while this button's own boosterID still
    // selects the effect. Without a badge both are the same.
    const int stockID = number ? number->boosterID : boosterID;
    if (Tavlon::Utils::GetBoosterNumber(stockID) <= 0) {
        OpenShop();
        return;
    }
    // Last check before the stock is touched. A refused press leaves the count as it was and gives
    // no message.
    if (!CanUse(boosterID)) return;
    // Spent before the effect starts. Apply returns no result, so CanUse has to rule out the cases
    // where nothing would happen.
    Tavlon::Utils::ChangeBoosterNumber(stockID, -1);
    Apply(boosterID);
}

bool FooterBooster::CanUse(int id) {
    switch (id) {
        case RainOfBombs:
            // Refused while bombs are still counted as dropping, so two rains do not overlap.
            return MonoUtils::instance && MonoUtils::instance->numDroppingBomb == 0;
        case BombBall:
            return CurrentBallCanBecome(SphereKind::Bomb);
        case MultiColorBalls:
            return CurrentBallCanBecome(SphereKind::MultiColor);
        case ColorBall:
            return CurrentBallCanBecome(SphereKind::Color);
        case PushBack:
        case Spare:
            // Depends on the game state alone; the launcher's ball plays no part.
            return GameState::IsNormal();
        default:
            return false;
    }
}

void FooterBooster::Apply(int id) {
    BallShooter* launcher = BallShooter::instance;
    switch (id) {
        case RainOfBombs:
            if (MonoUtils::instance) MonoUtils::instance->StartRainBomb();
            break;
        case BombBall:
            if (launcher) launcher->CreateBomb();
            break;
        case MultiColorBalls:
            if (launcher) launcher->CreateMultiColors();
            break;
        case ColorBall:
            if (launcher) launcher->CreateColor();
            break;
        case PushBack:
            SphereController::Backward();
            break;
        default:
            break;
    }
}

void FooterBooster::OpenShop() {
    DialogController* dialogs = DialogController::instance;
    // Without a shop template the press ends here quietly.
    if (!dialogs || !dialogs->HasTemplate(DialogType::Shop)) return;
    Dialog* shop = dialogs->GetDialog(DialogType::Shop);
    if (!shop) return;
    if (auto* tabs = shop->object().GetComponentInChildren<TabBehaviour>()) {
        // Selected before showing, so the shop comes up on the boosters rather than on whichever
        // tab was current.
        tabs->SetCurrentTab(ShopDialog::BOOSTERS_TAB);
    }
    dialogs->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
}
