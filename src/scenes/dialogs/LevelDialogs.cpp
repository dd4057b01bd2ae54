/*
 * Builds the level's pause, continue-offer and result dialogs and ties the level's events to them.
 * Register gives the controller one builder per slot; a builder adds the dialog component to the
 * root, lays widgets out on a card and leaves pointers to them in the component. The click
 * handlers set here hold a Ref to their dialog and do nothing once it is gone. Connect assigns the
 * level's two callbacks, which show the offer, or fill the result dialog and then show it.
 * Register has to run before either callback fires, or the slots have nothing to show.
 */
#include "scenes/dialogs/LevelDialogs.h"

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/dialogs/ContinueOfferDialog.h"
#include "play/dialogs/NextLevelButton.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/ResultDialog.h"
#include "play/dialogs/ResultStars.h"
#include "play/dialogs/StatePulse.h"
#include "play/level/LevelPlay.h"
#include "scenes/dialogs/DialogPanel.h"
#include "scenes/shell/UiKit.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/ButtonGotoScene.h"
#include "shell/navigation/ReplayButton.h"
#include "shell/prefs/Progress.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/RubyBalanceLabel.h"
#include "shell/ui/ToggleButton.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace LevelDialogs {

namespace {
constexpr int kLayer = UiLayers::kDialog;

// ---- Pause: music and sound switches, the settings, then continue, replay or the map.
constexpr Vec3 kPauseCardSize{5.4f, DialogPanel::kCardHeight, 0};

// `name` is used twice: as the object's name and as the caption the player reads. The caption is
// attached to the card, not to the button, so hiding or moving the button leaves it behind. For
// `at.y` 1.48 the caption lands at 0.78, still inside the pause well, which spans 0.55 to 2.05.
UiButton& WellButton(Object& card, const std::string& name, Vec3 at, const char* icon) {
    UiButton& body = UiKit::IconButton(card, name, at, 0.9f, icon, kLayer);
    UiKit::Label(card, name + "Label", at + Vec3(0, -0.7f, 0), name, 0.26f, UiPalette::kTextDim,
                 kLayer);
    return body;
}

// The toggle sits on the same object as the button. Its off mark is made here and linked by
// pointer. BuildPause keeps the address of the returned component, so it has to stay on that
// object.
ToggleButton& SettingSwitch(Object& card, const std::string& name, Vec3 at, const char* icon) {
    UiButton& body = WellButton(card, name, at, icon);
    auto& toggle = body.object().AddComponent<ToggleButton>();
    toggle.offMark = &UiKit::OffMark(body, kLayer);
    return toggle;
}

// The dialog component is added before any widget so that its title, music and sound pointers can
// be filled in as the parts are made.
void BuildPause(Object& root) {
    auto& pause = root.AddComponent<PauseDialog>();
    Object& card = DialogPanel::Card(root, kPauseCardSize);
    pause.title =
        &DialogPanel::Ribbon(card, kPauseCardSize.y, 3.2f, "Paused", UiPalette::kTeal).object();

    DialogPanel::Well(card, {0, 1.3f, 0}, {4.6f, 1.5f, 0});
    pause.music = &SettingSwitch(card, "Music", {-1.45f, 1.48f, 0}, "icon_music");
    pause.sound = &SettingSwitch(card, "Sound", {0, 1.48f, 0}, "icon_sound");
    // The handlers run long after this function returns, so they capture this handle by value. It
    // tests false once the dialog has been destroyed.
    Ref<PauseDialog> self(pause);
    UiButton& settings = WellButton(card, "Settings", {1.45f, 1.48f, 0}, "icon_settings");
    DialogPanel::OnClick(settings, [self] {
        if (self) self->OpenSettings();
    });

    UiButton& resume =
        UiKit::MainButton(card, "Continue", {0, -1.0f, 0}, {3.4f, 0.92f, 0}, "Continue", kLayer);
    // PauseDialog is driven as a yes/no dialog about leaving: Continue is the "no" and Map, below,
    // is the "yes". Swapping the two handlers would swap staying and leaving.
    DialogPanel::OnClick(resume, [self] {
        if (self) self->OnNoClick();
    });
    UiButton& replay =
        UiKit::PlainButton(card, "Replay", {-0.95f, -2.04f, 0}, {1.6f, 0.72f, 0}, "Replay", kLayer);
    // Throwing the level away is asked about first; the question stacks over this dialog.
    DialogPanel::OnClick(replay, [self] {
        // A click that arrives when the dialog is not showing is dropped, so it cannot open a
        // question over a pause that is already on its way out.
        if (!self || !self->IsShowing()) return;
        DialogController* dialogs = DialogController::In(self->scene());
        // With no controller, or no yes/no template registered, there is no way to ask, so the
        // replay goes ahead at once instead of leaving the button dead.
        if (!dialogs || !dialogs->HasTemplate(DialogSlot::YesNo)) {
            self->ReplayClick();
            return;
        }
        UiSound::Click(self->engine());
        // Stack keeps the pause dialog beneath the question. The null handler means "no" has no
        // extra action, and the "yes" handler tests the Ref again because the answer comes later
        // than the click.
        dialogs->ShowYesNoDialog(
            ReplayButton::kConfirmTitle, ReplayButton::kConfirmMessage,
            [self] {
                if (self) self->ReplayClick();
            },
            nullptr, DialogShow::Stack);
    });
    UiButton& menu =
        UiKit::PlainButton(card, "Menu", {0.95f, -2.04f, 0}, {1.6f, 0.72f, 0}, "Map", kLayer);
    DialogPanel::OnClick(menu, [self] {
        if (self) self->OnYesClick();
    });
}

// ---- Continue offer: a video or rubies buy a push-back of the chains.
constexpr Vec3 kOfferCardSize{6.2f, DialogPanel::kCardHeight, 0};
constexpr Vec3 kOfferSize{2.5f, 0.9f, 0};
// Smaller size for the two choices that cost nothing, giving up and replaying.
constexpr Vec3 kChoiceSize{1.9f, 0.7f, 0};

// Through the scene's ruby-video button, whose reward handler knows that a continue is paid
// for instead of rubies. A video that has not loaded only logs that it is not ready.
bool StartRewardedVideo(const Scene& scene, std::function<void(VideoEnd)> onEnded) {
    // A scene without the button gives false, the same answer as a button whose OnClick returns
    // false, so the caller has one failure case to handle. In the first case `onEnded` is not
    // passed on and will not run from here.
    LevelRubyVideoButton* button = LevelRubyVideoButton::In(scene);
    return button && button->OnClick(std::move(onEnded));
}

// Lays out caption, ruby and number around `at`. The caption is right-aligned to end 0.25 to its
// left, the ruby covers -0.12 to 0.22 and the number is placed at 0.3, so a longer caption grows
// away from the ruby.
void Balance(Object& card, Vec3 at) {
    UiKit::Label(card, "BalanceCaption", at + Vec3(-0.25f, 0, 0), "You have", 0.24f,
                 UiPalette::kTextDim, kLayer, TextAlign::Right);
    UiKit::Picture(card, "BalanceRuby", at + Vec3(0.05f, 0, 0), {0.34f, 0.34f, 0}, "ruby", kLayer);
    // The amount is a RubyBalanceLabel component and not a text fixed at build time. It gets its
    // look through the fields below.
    auto& label =
        UiKit::Group(card, "Balance", at + Vec3(0.3f, 0, 0)).AddComponent<RubyBalanceLabel>();
    label.textSize = 0.28f;
    label.color = UiPalette::kText;
    label.layer = kLayer;
}

void BuildContinueOffer(Object& root) {
    auto& offer = root.AddComponent<ContinueOfferDialog>();
    Ref<ContinueOfferDialog> self(offer);
    // The dialog receives the video and the push-back as functions, so the scene lookups stay out
    // of it. If the dialog is already gone, the answer is false, as for a video that did not
    // start.
    offer.startRewardedVideo = [self](std::function<void(VideoEnd)> onEnded) {
        return self && StartRewardedVideo(self->scene(), std::move(onEnded));
    };
    offer.pushChainsBack = [self] {
        if (self) PushChainsBack(self->scene());
    };
    Object& card = DialogPanel::Card(root, kOfferCardSize);
    offer.title =
        &DialogPanel::Ribbon(card, kOfferCardSize.y, 3.6f, "Continue?", UiPalette::kCoral).object();
    UiText& message =
        UiKit::Label(card, "Message", {0, 1.92f, 0}, "Push the chains back and play on", 0.27f,
                     UiPalette::kText, kLayer);
    offer.message = &message.object();
    DialogPanel::Well(card, {0, 1.1f, 0}, {5.6f, 1.16f, 0});

    UiButton& watch =
        UiKit::MainButton(card, "Watch", {-1.4f, 1.1f, 0}, kOfferSize, "Watch video", kLayer);
    // MainButton makes the label itself, so it has to be fetched to change its size. The result is
    // used without a check: the button must keep a UiText on itself or below it.
    watch.object().GetComponentInChildren<UiText>()->textSize = 0.32f;
    DialogPanel::OnClick(watch, [self] {
        if (self) self->WatchVideo();
    });
    // The button's own text is left empty because the price and the ruby picture are attached to
    // it as separate parts. The price is printed from kContinueRubies, so changing that constant
    // changes the text too.
    UiButton& pay = UiKit::MainButton(card, "Rubies", {1.4f, 1.1f, 0}, kOfferSize, "", kLayer);
    UiKit::Label(pay.object(), "Price", {-0.22f, 0.04f, 0},
                 std::to_string(ContinueOfferDialog::kContinueRubies), 0.42f, UiPalette::kText,
                 kLayer)
        .shadow = true;
    UiKit::Picture(pay.object(), "Ruby", {0.3f, 0.04f, 0}, {0.5f, 0.5f, 0}, "ruby", kLayer);
    DialogPanel::OnClick(pay, [self] {
        if (self) self->PayWithRubies();
    });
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
    // The centre of the close button, 0.45 in from both edges of the card. For the width of 6.2
    // that is x = 2.65; the button is 0.56 wide, so it ends at 2.93, inside the card's edge at
    // 3.1.
    Vec3 corner{kOfferCardSize.x * 0.5f - 0.45f, kOfferCardSize.y * 0.5f - 0.45f, 0};
    UiButton& close =
        UiKit::PlainButton(card, "Close", corner, {0.56f, 0.56f, 0}, "\xC3\x97", kLayer);
    close.color = UiPalette::kPanelEdge;
    // Half of the 0.56 side, which rounds the square into a circle. Change both together.
    close.cornerRadius = 0.28f;
    DialogPanel::OnClick(close, [self] {
        if (self) self->CloseDialog();
    });
}

// ---- Result: the stars, the score, the best score and the rubies paid, and the way on.
constexpr Vec3 kResultCardSize{7.4f, DialogPanel::kCardHeight, 0};
constexpr float kButtonsY = -2.06f;
// Distance of the outer buttons from the middle one in the win row. With buttons 2.1 wide this
// leaves gaps of 0.25, and the row ends at 3.4, inside the card's half width of 3.7.
constexpr float kButtonsX = 2.35f;
constexpr Vec3 kButtonSize{2.1f, 0.8f, 0};
constexpr int kMapScene = 1;
// The best score and the rubies paid sit either side of the stars.
constexpr float kSideX = 2.75f;
// Best and Reward share these two heights so that their captions and values line up across the
// stars. Both fall within the well, which spans 0.61 to 2.11.
constexpr float kCaptionY = 1.66f;
constexpr float kValueY = 1.2f;

// `main` changes only the look. What a click does comes from the ReplayButton component, so no
// handler is subscribed here.
void Replay(Object& row, Vec3 at, const std::string& text, bool main) {
    UiButton& b = main ? UiKit::MainButton(row, "Replay", at, kButtonSize, text, kLayer)
                       : UiKit::PlainButton(row, "Replay", at, kButtonSize, text, kLayer);
    b.object().AddComponent<ReplayButton>();
}

void Map(Object& row, Vec3 at) {
    UiButton& b = UiKit::PlainButton(row, "Map", at, kButtonSize, "Map", kLayer);
    b.object().AddComponent<ButtonGotoScene>().sceneIndex = kMapScene;
}

// The headline and the way on after a win: replay, the map, or the next level.
Object& WinGroup(Object& card, const std::string& levelsDirectory) {
    // The ribbon and the buttons hang from one group, so a single SetActive switches the headline
    // together with its choices.
    Object& group = UiKit::Group(card, "Complete", {});
    DialogPanel::Ribbon(group, kResultCardSize.y, 4.4f, "Level Complete!", UiPalette::kGold);
    Replay(group, {-kButtonsX, kButtonsY, 0}, "Replay", false);
    Map(group, {0, kButtonsY, 0});
    UiButton& next =
        UiKit::MainButton(group, "Next", {kButtonsX, kButtonsY, 0}, kButtonSize, "Next", kLayer);
    next.object().AddComponent<NextLevelButton>().levelsDirectory = levelsDirectory;
    return group;
}

// After a loss: the map, or straight back in.
Object& LossGroup(Object& card) {
    Object& group = UiKit::Group(card, "Fail", {});
    DialogPanel::Ribbon(group, kResultCardSize.y, 4.0f, "Level Failed", UiPalette::kCoral);
    Map(group, {-1.1f, kButtonsY, 0});
    Replay(group, {1.1f, kButtonsY, 0}, "Try again", true);
    return group;
}

// The group carries the sideways shift, so its children use x = 0. It starts hidden with "0" as
// its value; the pointers left in `result` are the dialog's way to fill it in and show it.
void Best(Object& card, ResultDialog& result) {
    Object& best = UiKit::Group(card, "Best", {-kSideX, 0, 0});
    result.bestCaption =
        &UiKit::Label(best, "Caption", {0, kCaptionY, 0}, ResultDialog::kBestCaption, 0.22f,
                      UiPalette::kTextDim, kLayer);
    result.bestText =
        &UiKit::Label(best, "Value", {0, kValueY, 0}, "0", 0.34f, UiPalette::kText, kLayer);
    result.best = &best;
    best.SetActive(false);
}

// Mirrors Best on the right side and is hidden in the same way. The amount starts empty, so the
// dialog has to set the text before it shows the group.
void Reward(Object& card, ResultDialog& result) {
    Object& reward = UiKit::Group(card, "Reward", {kSideX, 0, 0});
    UiKit::Label(reward, "Caption", {0, kCaptionY, 0}, "EARNED", 0.22f, UiPalette::kTextDim,
                 kLayer);
    UiKit::Picture(reward, "Ruby", {-0.42f, kValueY, 0}, {0.4f, 0.36f, 0}, "ruby", kLayer);
    UiText& amount =
        UiKit::Label(reward, "Value", {0.12f, kValueY, 0}, "", 0.34f, UiPalette::kGold, kLayer);
    amount.shadow = true;
    result.rewardText = &amount;
    result.reward = &reward;
    reward.SetActive(false);
}

void BuildResult(Object& root, const std::string& levelsDirectory) {
    auto& result = root.AddComponent<ResultDialog>();
    Object& card = DialogPanel::Card(root, kResultCardSize);
    DialogPanel::Well(card, {0, 1.36f, 0}, {kResultCardSize.x - 0.6f, 1.5f, 0});

    auto& stars = UiKit::Group(card, "Stars", {0, 1.28f, 0}).AddComponent<ResultStars>();
    auto& starsAnim = stars.object().AddComponent<Animator>();
    // The states go in before the animator is handed over. The stars and the dialog then hold the
    // same animator, so a state set through one is seen by the other.
    ResultStars::AddStates(starsAnim);
    stars.anim = &starsAnim;
    stars.starSize = 0.84f;
    stars.spacing = 1.25f;
    result.starsAnim = &starsAnim;

    // The level number is read once, while the dialog is being built; nothing here updates the
    // caption afterwards.
    std::string caption = "LEVEL " + std::to_string(Progress::GetCurrentLevel()) + " SCORE";
    UiKit::Label(card, "ScoreCaption", {0, -0.74f, 0}, caption, 0.24f, UiPalette::kTextDim, kLayer);
    UiText& score =
        UiKit::Label(card, "Score", {0, -1.18f, 0}, "0", 0.62f, UiPalette::kGold, kLayer);
    score.shadow = true;
    auto& scoreAnim = score.object().AddComponent<Animator>();
    // The pulse is registered under the dialog's own trigger constant, so that the trigger and the
    // states keep the same name.
    StatePulse::AddStates(scoreAnim, ResultDialog::kScoreTrigger, 0.35f);
    score.object().AddComponent<StatePulse>().anim = &scoreAnim;
    result.scoreText = &score;
    result.scoreAnim = &scoreAnim;

    Best(card, result);
    Reward(card, result);

    // Both wait hidden until the dialog knows which result it shows.
    result.complete = &WinGroup(card, levelsDirectory);
    result.fail = &LossGroup(card);
    result.complete->SetActive(false);
    result.fail->SetActive(false);
}

// Fetches the dialog without showing it, fills in the result and only then shows it, so the values
// are in place when it opens.
void ShowResult(DialogController* dialogs, const LevelPlay::Result& result) {
    Dialog* made = dialogs ? dialogs->GetDialog(DialogSlot::Result) : nullptr;
    // A dynamic_cast of null gives null, so the one test below covers a missing controller, an
    // empty slot and a dialog of another type.
    auto* dialog = dynamic_cast<ResultDialog*>(made);
    if (!dialog) {
        Log::Error("Level " + std::to_string(result.level) + " ended with no result dialog");
        return;
    }
    dialog->numStars = result.numStars;
    dialog->score = result.score;
    dialog->isWin = result.isWin;
    dialog->bestScore = result.bestScore;
    dialog->newBest = result.newBest;
    dialog->rubies = result.rubies;
    dialogs->ShowDialog(dialog, DialogShow::ReplaceCurrent);
}

void ShowContinueOffer(DialogController* dialogs) {
    if (dialogs) dialogs->ShowDialog(DialogSlot::ContinueOffer, DialogShow::ReplaceCurrent);
}

}  // namespace

// Only names and builders are stored here. The result builder copies `levelsDirectory` because it
// may run after the caller's string is gone.
void Register(DialogController& dialogs, const std::string& levelsDirectory) {
    dialogs.Register(DialogSlot::Pause, {"PauseDialog", BuildPause});
    dialogs.Register(DialogSlot::ContinueOffer, {"VideoBack", BuildContinueOffer});
    dialogs.Register(DialogSlot::Result, {"CompleteDialog", [levelsDirectory](Object& root) {
                                              BuildResult(root, levelsDirectory);
                                          }});
}

// Calling this again replaces both callbacks instead of adding to them, and the search below keeps
// a second ruby-video button from being added.
void Connect(DialogController& dialogs, LevelPlay& level) {
    // The dialogs may go before the level does; then the level just shows nothing.
    Ref<DialogController> shown(dialogs);
    level.onContinueOffer = [shown] { ShowContinueOffer(shown.Get()); };
    level.onResult = [shown](const LevelPlay::Result& result) { ShowResult(shown.Get(), result); };

    // StartRewardedVideo looks this button up in the scene, and without one the offer's video
    // could not start. The search covers the whole scene, while a new button goes on the
    // controller's own object.
    if (!dialogs.scene().FindComponent<LevelRubyVideoButton>()) {
        dialogs.object().AddComponent<LevelRubyVideoButton>();
    }
}

}  // namespace LevelDialogs
