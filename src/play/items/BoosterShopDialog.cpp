#include "play/items/BoosterShopDialog.h"

#include <string>

#include "platform/Log.h"
#include "platform/Object.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/core/Toast.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/Rubies.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/Tabs.h"

void BoosterShopDialog::Awake() {
    Dialog::Awake();
    // The shop fills the screen's middle; the banner that comes with dialogs would cover it.
    showsBanner = false;
}

void BoosterShopDialog::Start() {
    Dialog::Start();
    started_ = true;
    PauseAfterDelay();
}

void BoosterShopDialog::Show() {
    Dialog::Show();
    // Back in front after a dialog stacked over it: hiding dropped the pending pause.
    if (started_ && isShowing) PauseAfterDelay();
}

void BoosterShopDialog::PauseAfterDelay() {
    // A shop already on its way out must not freeze the field behind it.
    Timer::Schedule(*this, PAUSE_DELAY, [this] {
        if (isShowing) RunState::Of(engine()).fieldPaused = true;
    });
}

// Every way out (the close button, the back key, a dialog replacing it) frees the field.
void BoosterShopDialog::Close() {
    if (!isShowing) return;
    RunState::Of(engine()).fieldPaused = false;
    Dialog::Close();
}

void BoosterShopDialog::CloseDialog() {
    if (!isShowing) return;
    UiSound::Click(engine());
    Close();
}

void BoosterShopDialog::OnBuyBoosterClick(int boosterID) {
    if (boosterID < 0 || boosterID >= static_cast<int>(BOOSTER_NUMBERS.size())) {
        Log::Error("ShopDialog: booster " + std::to_string(boosterID) + " is not sold");
        return;
    }
    UiSound::Click(engine());
    // Debited first: the pack is given only for rubies actually taken.
    if (!Rubies::DebitBalance(BOOSTER_PRICE)) {
        ShowToast(kNotEnoughRubies);
        ShowTab(RUBIES_TAB);
        return;
    }
    PlayerRecords::ChangeBoosterNumber(boosterID, BOOSTER_NUMBERS[static_cast<size_t>(boosterID)]);
    ShowToast(kBought);
}

void BoosterShopDialog::ShowTab(int index) {
    if (auto* tabs = object().GetComponentInChildren<Tabs>()) tabs->SetCurrentTab(index);
}

void BoosterShopDialog::ShowToast(const char* message) {
    if (Toast* toast = Toast::In(scene())) toast->ShowMessage(message, TOAST_TIME);
}
