/*
 * Describes the result dialog as a template whose builder lays out both endings on one card. The
 * score, the stars and the side groups are shared, while the win and loss groups each bring their
 * own headline and buttons. ResultDialog receives pointers to the texts, animators and groups, and
 * the optional parts start hidden, so nothing about the outcome is decided here. The levels
 * directory travels from ResultTemplate through the builder to the Next button.
 */
#include "platform/Animator.h"
#include "platform/Object.h"
#include "play/dialogs/NextLevelButton.h"
#include "play/dialogs/ResultDialog.h"
#include "play/dialogs/ResultStars.h"
#include "play/dialogs/StatePulse.h"
#include "scenes/dialogs/DialogPanel.h"
#include "scenes/dialogs/LevelDialogs.h"
#include "scenes/shell/UiKit.h"
#include "shell/navigation/ButtonGotoScene.h"
#include "shell/navigation/ReplayButton.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace LevelDialogs {

namespace {
constexpr int kLayer = UiLayers::kDialog;
constexpr Vec3 kCardSize{7.4f, DialogPanel::kCardHeight, 0};
constexpr float kButtonsY = -2.06f;
// The outer buttons of the win row stand this far from the middle. Three buttons 2.1 wide then
// have gaps of 0.25 and stay inside the card, whose half width is 3.7.
constexpr float kButtonsX = 2.35f;
constexpr Vec3 kButtonSize{2.1f, 0.8f, 0};
constexpr int kMapScene = 1;
// The best score and the rubies paid sit either side of the stars.
constexpr float kSideX = 2.75f;
constexpr float kCaptionY = 1.66f;
constexpr float kValueY = 1.2f;

// Both looks get the same ReplayButton component, which supplies the behaviour; `main` only picks
// the style.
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
    // Headline and buttons share this group so that they appear and vanish together.
    Object& group = UiKit::Group(card, "Complete", {});
    DialogPanel::Ribbon(group, kCardSize.y, 4.4f, "Level Complete!", UiPalette::kGold);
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
    DialogPanel::Ribbon(group, kCardSize.y, 4.0f, "Level Failed", UiPalette::kCoral);
    Map(group, {-1.1f, kButtonsY, 0});
    // Here the replay is the main button, while after a win that style goes to Next.
    Replay(group, {1.1f, kButtonsY, 0}, "Try again", true);
    return group;
}

// The group holds the offset to the left, so the caption and value are centred on x = 0 within it.
// It stays hidden until the dialog switches it on through `result.best`.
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

// The right-hand counterpart of Best. Its amount has no text at first, so it needs filling before
// the group is shown.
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

void Build(Object& root, const std::string& levelsDirectory) {
    auto& result = root.AddComponent<ResultDialog>();
    Object& card = DialogPanel::Card(root, kCardSize);
    DialogPanel::Well(card, {0, 1.36f, 0}, {kCardSize.x - 0.6f, 1.5f, 0});

    auto& stars = UiKit::Group(card, "Stars", {0, 1.28f, 0}).AddComponent<ResultStars>();
    auto& starsAnim = stars.object().AddComponent<Animator>();
    ResultStars::AddStates(starsAnim);
    // The stars and the dialog point to the same animator, whose states were added just above.
    stars.anim = &starsAnim;
    stars.starSize = 0.84f;
    stars.spacing = 1.25f;
    result.starsAnim = &starsAnim;

    // Read once at build time, so the caption keeps the level that was current then.
    std::string caption = "LEVEL " + std::to_string(Progress::GetCurrentLevel()) + " SCORE";
    UiKit::Label(card, "ScoreCaption", {0, -0.74f, 0}, caption, 0.24f, UiPalette::kTextDim, kLayer);
    UiText& score =
        UiKit::Label(card, "Score", {0, -1.18f, 0}, "0", 0.62f, UiPalette::kGold, kLayer);
    score.shadow = true;
    auto& scoreAnim = score.object().AddComponent<Animator>();
    // The states use the dialog's trigger constant, so the dialog can start the pulse by that same
    // name.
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
}  // namespace

Template ResultTemplate(const std::string& levelsDirectory) {
    // The string is captured by value because the builder can run after the argument has gone.
    return {"CompleteDialog", [levelsDirectory](Object& root) { Build(root, levelsDirectory); }};
}

}  // namespace LevelDialogs
