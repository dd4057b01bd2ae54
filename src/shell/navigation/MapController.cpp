/*
 * Prepares the level map from the player's progress, in two stages. Awake reads the unlocked
 * level, sets the footer and scrolls to the matching button; Start then uses that level to decide
 * on the rating prompt. The shop opens on request, with a notice in its place when the scene has
 * no shop template.
 */
#include "shell/navigation/MapController.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/core/ShellSettings.h"
#include "shell/core/WallClock.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/MapScroll.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rating.h"
#include "shell/prefs/Settings.h"
#include "shell/ui/Tabs.h"
#include "shell/ui/UiText.h"

float MapController::InitialOffset(int unlockLevel, float buttonX, float contentWidth,
                                   float visibleHalf) {
    // The first eight levels leave the map at its start.
    if (unlockLevel < 9) return 0;
    // The newest button sits a little left of the middle; the content's end never scrolls
    // past the screen's right edge.
    float t = buttonX - 0.6f * visibleHalf;
    float limit = contentWidth - 2 * visibleHalf;
    // With a half width of 5 and content 40 wide, a button at 20 gives 17, and one at 38 gives 35,
    // cut to the limit of 30.
    float offset = t <= limit ? std::max(t, 0.f) : limit;
    // Content narrower than the screen makes the limit negative, so it ends at 0.
    return std::max(offset, 0.f);
}

bool MapController::ShouldAskRate(int unlockLevel, bool rated, double now, double askRateTime) {
    if (rated) return false;
    // Asks at 6, then at 10, 15, 20 and so on, and only when more than 1800 seconds have passed
    // since the stored time.
    bool milestone = unlockLevel == kRateFirstLevel ||
                     (unlockLevel > kRateFirstLevel && unlockLevel % kRateEvery == 0);
    return milestone && now - askRateTime > kRateWaitSeconds;
}

std::string MapController::FooterHint(int unlockLevel, int levels) {
    // With 100 levels, 100 unlocked still gets the hint; 101 means the last one is won.
    if (unlockLevel > levels) {
        return "All " + std::to_string(levels) + " levels cleared. Well done!";
    }
    return kMoreLevelsHint;
}

void MapController::Awake() {
    SceneController::Awake();
    unlockLevel = Progress::GetUnlockLevel();
    int levels = levelButtons ? static_cast<int>(levelButtons->Children().size()) : 0;
    if (footerHint) footerHint->SetText(FooterHint(unlockLevel, levels));
    auto* scroll = content ? content->GetComponent<MapScroll>() : nullptr;
    if (!scroll || !levelButtons || levelButtons->Children().empty()) return;
    const auto& buttons = levelButtons->Children();
    size_t index = static_cast<size_t>(
        std::clamp<int>(unlockLevel - 1, 0, static_cast<int>(buttons.size()) - 1));
    float half = engine().camera().HalfWidth();
    scroll->SetOffset(
        InitialOffset(unlockLevel, buttons[index]->localPosition.x, scroll->contentWidth, half));
}

void MapController::Start() {
    SceneController::Start();
    // No store page, nothing to rate: the prompt would only annoy.
    if (Settings::String(ShellSettings::kRateUrl).empty()) return;
    if (!ShouldAskRate(unlockLevel, Rating::IsRated(), WallClock::Now(),
                       PlayerRecords::GetAskRateTime())) {
        return;
    }
    if (auto* dc = DialogController::In(scene())) {
        dc->ShowDialog(DialogSlot::Rate, DialogShow::ReplaceCurrent);
    }
}

void MapController::OpenShop() {
    DialogController* dc = DialogController::In(scene());
    if (!dc) return;
    if (!dc->HasTemplate(DialogSlot::Shop)) {
        dc->ShowOkDialog(kShopComingTitle, kShopComingMessage, nullptr, DialogShow::ReplaceCurrent);
        return;
    }
    Dialog* shop = dc->GetDialog(DialogSlot::Shop);
    if (!shop) return;
    // The first tab is chosen before the dialog is shown, so a shop left on another tab does not
    // reopen there.
    if (auto* tabs = shop->object().GetComponentInChildren<Tabs>()) tabs->SetCurrentTab(0);
    dc->ShowDialog(shop, DialogShow::ReplaceCurrent);
}
