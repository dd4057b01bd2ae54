#include "play/items/ShopDialog.h"

#include <string>

#include "chain/level/GameState.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "shell/core/Timer.h"
#include "shell/core/Toast.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/prefs/TavlonUtils.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/TabBehaviour.h"

void ShopDialog::Awake() {
    Dialog::Awake();
    // The shop fills the screen's middle; the banner that comes with dialogs would cover it.
    showsBanner = false;
}

void ShopDialog::Start() {
    Dialog::Start();
    started_ = true;
    PauseAfterDelay();
}

void ShopDialog::Show() {
    Dialog::Show();
    // Back in front after a dialog stacked over it: hiding dropped the pending pause.
    if (started_ && isShowing) PauseAfterDelay();
}

void ShopDialog::PauseAfterDelay() {
    // A shop already on its way out must not freeze the field behind it.
    Timer::Schedule(*this, PAUSE_DELAY, [this] {
        if (isShowing) GameState::pauseGame = true;
    });
}

// Every way out (the close button, the back key, a dialog replacing it) frees the field.
void ShopDialog::Close() {
    if (!isShowing) return;
    GameState::pauseGame = false;
    Dialog::Close();
}

void ShopDialog::CloseDialog() {
    if (!isShowing) return;
    UiSound::Click();
    Close();
}

void ShopDialog::OnBuyBoosterClick(int boosterID) {
    if (boosterID < 0 || boosterID >= static_cast<int>(BOOSTER_NUMBERS.size())) {
        Log::Error("ShopDialog: booster " + std::to_string(boosterID) + " is not sold");
        return;
    }
    UiSound::Click();
    // Debited first: the pack is given only for rubies actually taken.
    if (!CurrencyController::DebitBalance(BOOSTER_PRICE)) {
        ShowToast(kNotEnoughRubies);
        ShowTab(RUBIES_TAB);
        return;
    }
    Tavlon::Utils::ChangeBoosterNumber(boosterID, BOOSTER_NUMBERS[static_cast<size_t>(boosterID)]);
    ShowToast(kBought);
}

void ShopDialog::ShowTab(int index) {
    if (auto* tabs = object().GetComponentInChildren<TabBehaviour>()) tabs->SetCurrentTab(index);
}

void ShopDialog::ShowToast(const char* message) {
    if (Toast::instance) Toast::instance->ShowMessage(message, TOAST_TIME);
}
