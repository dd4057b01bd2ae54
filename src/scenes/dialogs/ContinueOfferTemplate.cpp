/*
 * Builds the dialog that offers to push the chains back and play on, for a rewarded video or for
 * rubies. Build first adds ContinueOfferDialog and hands it the two functions it works through,
 * then lays out the card and ties each button to one of the dialog's methods. The click handlers
 * hold the dialog as a Ref and do nothing once it is gone.
 */
#include "platform/Object.h"
#include "play/dialogs/ContinueOfferDialog.h"
#include "scenes/dialogs/DialogPanel.h"
#include "scenes/dialogs/LevelDialogs.h"
#include "scenes/shell/UiKit.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "shell/ui/RubyBalanceLabel.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace LevelDialogs {

namespace {
constexpr int kLayer = UiLayers::kDialog;
constexpr Vec3 kCardSize{6.2f, DialogPanel::kCardHeight, 0};
constexpr Vec3 kOfferSize{2.5f, 0.9f, 0};
constexpr Vec3 kChoiceSize{1.9f, 0.7f, 0};

// Through the scene's ruby-video button, whose reward handler knows that a continue is paid
// for instead of rubies. A video that has not loaded only logs that it is not ready.
bool StartRewardedVideo(std::function<void(VideoEnd)> onEnded) {
    LevelRubyVideoButton* button = LevelRubyVideoButton::instance;
    // Without a button in the scene the result is false and onEnded is dropped uncalled, so the
    // caller has to act on the returned value.
    return button && button->OnClick(std::move(onEnded));
}

// The caption is aligned to end at -0.25, the ruby spans -0.12 to 0.22 and the number starts from
// 0.3, so a longer balance grows away from the ruby.
void Balance(Object& card, Vec3 at) {
    UiKit::Label(card, "BalanceCaption", at + Vec3(-0.25f, 0, 0), "You have", 0.24f,
                 UiPalette::kTextDim, kLayer, TextAlign::Right);
    UiKit::Picture(card, "BalanceRuby", at + Vec3(0.05f, 0, 0), {0.34f, 0.34f, 0}, "ruby", kLayer);
    auto& label =
        UiKit::Group(card, "Balance", at + Vec3(0.3f, 0, 0)).AddComponent<RubyBalanceLabel>();
    label.textSize = 0.28f;
    label.color = UiPalette::kText;
    label.layer = kLayer;
}

void Build(Object& root) {
    auto& offer = root.AddComponent<ContinueOfferDialog>();
    offer.startRewardedVideo = StartRewardedVideo;
    offer.pushChainsBack = PushChainsBack;
    Object& card = DialogPanel::Card(root, kCardSize);
    // The dialog keeps the headline and message objects, so it can reach them after the layout is
    // done.
    offer.title =
        &DialogPanel::Ribbon(card, kCardSize.y, 3.6f, "Continue?", UiPalette::kCoral).object();
    UiText& message =
        UiKit::Label(card, "Message", {0, 1.92f, 0}, "Push the chains back and play on", 0.27f,
                     UiPalette::kText, kLayer);
    offer.message = &message.object();
    DialogPanel::Well(card, {0, 1.1f, 0}, {5.6f, 1.16f, 0});

    Ref<ContinueOfferDialog> self(offer);
    UiButton& watch =
        UiKit::MainButton(card, "Watch", {-1.4f, 1.1f, 0}, kOfferSize, "Watch video", kLayer);
    // Relies on MainButton having put its text on the button or a child of it; the result is not
    // checked.
    watch.object().GetComponentInChildren<UiText>()->textSize = 0.32f;
    DialogPanel::OnClick(watch, [self] {
        if (self) self->WatchVideo();
    });
    // The button's own text is empty because the price and the ruby picture below take its place.
    UiButton& pay = UiKit::MainButton(card, "Rubies", {1.4f, 1.1f, 0}, kOfferSize, "", kLayer);
    UiKit::Label(pay.object(), "Price", {-0.22f, 0.04f, 0},
                 std::to_string(ContinueOfferDialog::kContinueRubies), 0.42f, UiPalette::kText,
                 kLayer)
        .shadow = true;
    UiKit::Picture(pay.object(), "Ruby", {0.3f, 0.04f, 0}, {0.5f, 0.5f, 0}, "ruby", kLayer);
    DialogPanel::OnClick(pay, [self] {
        if (self) self->PayWithRubies();
    });
    // The ruby's upper edge comes to -0.63, which stays below the banner band that ends at -0.5.
    Balance(card, {0, -0.8f, 0});

    UiButton& giveUp =
        UiKit::PlainButton(card, "GiveUp", {-1.1f, -1.9f, 0}, kChoiceSize, "Give up", kLayer);
    giveUp.color = UiPalette::Mix(UiPalette::kCoral, UiPalette::kPanel, 0.25f);
    DialogPanel::OnClick(giveUp, [self] {
        if (self) self->GiveUp();
    });
    UiButton& replay =
        UiKit::PlainButton(card, "Replay", {1.1f, -1.9f, 0}, kChoiceSize, "Replay", kLayer);
    DialogPanel::OnClick(replay, [self] {
        if (self) self->ReplayClick();
    });
    // Works out to 2.65, 2.3 on this card. The button reaches 0.28 further, leaving 0.17 to each
    // edge.
    Vec3 corner{kCardSize.x * 0.5f - 0.45f, kCardSize.y * 0.5f - 0.45f, 0};
    UiButton& close =
        UiKit::PlainButton(card, "Close", corner, {0.56f, 0.56f, 0}, "\xC3\x97", kLayer);
    close.color = UiPalette::kPanelEdge;
    // Half the button's 0.56 side, which makes it a circle.
    close.cornerRadius = 0.28f;
    DialogPanel::OnClick(close, [self] {
        if (self) self->CloseDialog();
    });
}
}  // namespace

Template ContinueOfferTemplate() {
    return {"VideoBack", Build};
}

}  // namespace LevelDialogs
