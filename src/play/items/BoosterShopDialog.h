#pragma once
#include <array>

#include "play/items/ShopMessages.h"
#include "shell/dialogs/Dialog.h"

// The booster shop: packs of boosters for rubies on the first tab, ways to get rubies on the
// second. While it is open the chains hold still.
class BoosterShopDialog : public Dialog {
public:
    static constexpr int BOOSTER_PRICE = 10;
    // Pack size by booster id; boosters without an entry are not sold.
    static constexpr std::array<int, 5> BOOSTER_NUMBERS = {1, 3, 4, 5, 5};
    static constexpr int BOOSTERS_TAB = 0;
    static constexpr int RUBIES_TAB = 1;
    static constexpr float TOAST_TIME = ShopMessages::kSeconds;
    // Lets the dialog finish coming in before the chains stop.
    static constexpr float PAUSE_DELAY = 0.5f;
    static constexpr const char* kNotEnoughRubies = ShopMessages::kNotEnoughRubies;
    static constexpr const char* kBought = "Succesful";

    void Awake() override;
    void Start() override;
    void Show() override;
    void Close() override;

    // A buy button: one pack of `boosterID` for BOOSTER_PRICE rubies, or the rubies tab when
    // the balance is short. Nothing changes unless the whole purchase goes through.
    void OnBuyBoosterClick(int boosterID);
    void CloseDialog();

private:
    void PauseAfterDelay();
    void ShowTab(int index);
    void ShowToast(const char* message);

    bool started_ = false;
};
