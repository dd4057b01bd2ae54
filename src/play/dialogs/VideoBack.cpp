#include "play/dialogs/VideoBack.h"

#include "chain/level/GameState.h"
#include "platform/Object.h"
#include "platform/store/PrefsStore.h"
#include "play/level/MainController.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/CPlayerPrefs.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/TabBehaviour.h"

VideoBack* VideoBack::instance = nullptr;

void VideoBack::Awake() {
    PausingDialog::Awake();
    instance = this;
}

void VideoBack::OnDestroy() {
    PausingDialog::OnDestroy();
    if (instance == this) instance = nullptr;
}

void VideoBack::WatchVideo() {
    if (!isShowing) return;
    // Marked before the video starts, so the reward handler reads it whenever it comes. A
    // video that cannot start leaves no mark behind: a later ruby video would otherwise push
    // the chains back at some random moment instead of paying.
    CPlayerPrefs::Store().SetInteger(PrefKeys::VIDEO_CLICK, kVideoForContinue);
    Ref<VideoBack> self(this);
    bool started = startRewardedVideo && startRewardedVideo([self](VideoEnd end) {
                       if (self) self->OnVideoEnded(end);
                   });
    if (started) return;
    CPlayerPrefs::Store().SetInteger(PrefKeys::VIDEO_CLICK, 0);
    OnVideoEnded(VideoEnd::FailedToShow);
}

void VideoBack::OnVideoEnded(VideoEnd end) {
    switch (end) {
        case VideoEnd::Watched:
            Continue();
            break;
        case VideoEnd::FailedToShow:
            if (Toast::instance) Toast::instance->ShowMessage(kNoVideo, kToastSeconds);
            break;
        case VideoEnd::ClosedEarly:
            // Nothing bought; the offer is still there to choose again.
            break;
    }
}

void VideoBack::Continue() {
    if (!isShowing) return;
    GameState::pauseGame = false;
    Close();
    if (pushChainsBack) pushChainsBack();
}

void VideoBack::RubiesClick() {
    if (!isShowing) return;
    UiSound::Click();
    if (CurrencyController::GetBalance() >= kContinueRubies &&
        CurrencyController::DebitBalance(kContinueRubies)) {
        Continue();
        return;
    }
    if (Toast::instance) Toast::instance->ShowMessage(kNotEnoughRubies, kToastSeconds);
    OpenRubyShop();
}

void VideoBack::OpenRubyShop() {
    DialogController* dialogs = DialogController::instance;
    if (!dialogs || !dialogs->HasTemplate(DialogType::Shop)) return;
    Dialog* shop = dialogs->GetDialog(DialogType::Shop);
    if (!shop) return;
    if (auto* tabs = shop->object().GetComponentInChildren<TabBehaviour>()) {
        tabs->SetCurrentTab(kShopRubiesTab);
    }
    // Stacked, so the offer comes back once the player has bought rubies.
    dialogs->ShowDialog(shop, DialogShow::STACK);
}

void VideoBack::DongOver() {
    if (!isShowing) return;
    UiSound::Click();
    Close();
    if (MainController::instance) MainController::instance->OnComplete();
}
