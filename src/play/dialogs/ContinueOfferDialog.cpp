#include "play/dialogs/ContinueOfferDialog.h"

#include "platform/Object.h"
#include "platform/store/PrefsStore.h"
#include "play/level/LevelPlay.h"
#include "shell/core/RunState.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Rubies.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/Tabs.h"

void ContinueOfferDialog::WatchVideo() {
    if (!isShowing) return;
    // Marked before the video starts, so the reward handler reads it whenever it comes. A
    // video that cannot start leaves no mark behind: a later ruby video would otherwise push
    // the chains back at some random moment instead of paying.
    Preferences::Store().SetInteger(PrefKeys::VIDEO_CLICK, kVideoForContinue);
    Ref<ContinueOfferDialog> self(this);
    bool started = startRewardedVideo && startRewardedVideo([self](VideoEnd end) {
                       if (self) self->OnVideoEnded(end);
                   });
    if (started) return;
    Preferences::Store().SetInteger(PrefKeys::VIDEO_CLICK, 0);
    OnVideoEnded(VideoEnd::FailedToShow);
}

void ContinueOfferDialog::OnVideoEnded(VideoEnd end) {
    switch (end) {
        case VideoEnd::Watched:
            Continue();
            break;
        case VideoEnd::FailedToShow:
            if (Toast* toast = Toast::In(scene())) toast->ShowMessage(kNoVideo, kToastSeconds);
            break;
        case VideoEnd::ClosedEarly:
            // Nothing bought; the offer is still there to choose again.
            break;
    }
}

void ContinueOfferDialog::Continue() {
    if (!isShowing) return;
    RunState::Of(engine()).fieldPaused = false;
    Close();
    if (pushChainsBack) pushChainsBack();
}

void ContinueOfferDialog::PayWithRubies() {
    if (!isShowing) return;
    UiSound::Click(engine());
    if (Rubies::GetBalance() >= kContinueRubies && Rubies::DebitBalance(kContinueRubies)) {
        Continue();
        return;
    }
    if (Toast* toast = Toast::In(scene())) toast->ShowMessage(kNotEnoughRubies, kToastSeconds);
    OpenRubyShop();
}

void ContinueOfferDialog::OpenRubyShop() {
    DialogController* dialogs = DialogController::In(scene());
    if (!dialogs || !dialogs->HasTemplate(DialogSlot::Shop)) return;
    Dialog* shop = dialogs->GetDialog(DialogSlot::Shop);
    if (!shop) return;
    if (auto* tabs = shop->object().GetComponentInChildren<Tabs>()) {
        tabs->SetCurrentTab(kShopRubiesTab);
    }
    // Stacked, so the offer comes back once the player has bought rubies.
    dialogs->ShowDialog(shop, DialogShow::Stack);
}

void ContinueOfferDialog::GiveUp() {
    if (!isShowing) return;
    UiSound::Click(engine());
    Close();
    if (LevelPlay* level = LevelPlay::In(scene())) level->OnComplete();
}
