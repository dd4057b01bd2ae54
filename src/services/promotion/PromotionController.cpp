/*
 * Keeps the promotion list and settles its install rewards. Start takes the stored list first, so
 * there is something to offer before the download answers; a good download then replaces both the
 * stored text and the list in memory, and its pictures are fetched one by one. A promotion can be
 * offered only once its picture is on disk, so GetPromotion may find nothing while the list is
 * already full. Rewards are settled at Start and at each return from pause, not when a download
 * arrives.
 */
#include "services/promotion/PromotionController.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/net/Http.h"
#include "services/promotion/PromotionDocument.h"
#include "shell/core/RunState.h"
#include "shell/core/Toast.h"
#include "shell/prefs/AdFree.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Rubies.h"

std::string PromotionController::StoredKey() const {
    return PrefKeys::Promotes(apiVersion);
}

void PromotionController::Awake() {
    cache_ = PictureCache(dataFolder);
    // The hook captures this object, so OnDestroy has to clear it. Until Start has set a list it
    // answers false.
    RunState::Of(engine()).hooks.hasQuitPromotion = [this] {
        return GetPromotion(PromotionPlace::QuitDialog).has_value();
    };
}

void PromotionController::Start() {
    // Made again, so a data folder set after Awake still counts.
    cache_ = PictureCache(dataFolder);
    promotions = StoredPromotions();
    UpdatePromotions();
    if (rootUrl.empty()) return;
    // No separator is added between the root and the version, so these two values must supply it.
    Fetch(rootUrl + apiVersion + "/promote.txt",
          [this](const std::string& text) { ApplyPromotions(text); });
}

void PromotionController::OnDestroy() {
    RunState::Of(engine()).hooks.hasQuitPromotion = nullptr;
}

void PromotionController::OnApplicationPause(bool paused) {
    if (!paused) UpdatePromotions();
}

std::optional<Promotion> PromotionController::GetPromotion(PromotionPlace place) const {
    if (!promotions) return std::nullopt;
    // The pointers lead into `promotions`, which does not change during this call; the caller gets
    // a copy.
    std::vector<const Promotion*> ready;
    for (const Promotion& p : *promotions) {
        if (p.place == place && cache_.IsCached(p.featureUrl)) ready.push_back(&p);
    }
    if (ready.empty()) return std::nullopt;
    // The draw must stay below the count: with three ready, the index has to be 0, 1 or 2.
    int pick = engine().random().Range(0, static_cast<int>(ready.size()));
    return *ready[static_cast<size_t>(pick)];
}

// UpdatePromotions later reads this mark: an installed game earns its reward only if the player
// came through this button.
void PromotionController::OnInstallClick(const std::string& package) {
    Preferences::SetBool(PrefKeys::ClickedInstall(package), true);
}

bool PromotionController::IsRewarded(const std::string& package) {
    return Preferences::GetBool(PrefKeys::Rewarded(package), false);
}

void PromotionController::Reward(const std::string& package) {
    // The mark is set even when the list no longer holds the package and nothing can be given.
    Preferences::SetBool(PrefKeys::Rewarded(package), true);
    if (!promotions) return;
    auto found = std::find_if(promotions->begin(), promotions->end(),
                              [&](const Promotion& p) { return p.package == package; });
    if (found == promotions->end()) return;
    switch (found->rewardType) {
        case InstallReward::Currency:
            Rubies::CreditBalance(found->rewardValue);
            break;
        case InstallReward::RemoveAds:
            AdFree::Set(true);
            break;
        case InstallReward::None:
            return;
    }
    if (Toast* toast = Toast::In(scene())) toast->ShowMessage(found->rewardMessage, 1.5f);
}

std::optional<std::vector<Promotion>> PromotionController::StoredPromotions() const {
    // The list in memory wins, so the preferences are read only while there is none.
    if (promotions) return promotions;
    const std::string key = StoredKey();
    if (!Preferences::HasKey(key)) return std::nullopt;
    // The document is stored as plain text, so reading and writing it both need encryption off. It
    // must go back on at once for the other preferences.
    Preferences::SetEncryption(false);
    std::string text = Preferences::GetString(key);
    Preferences::SetEncryption(true);
    return PromotionDocument::Parse(text);
}

void PromotionController::ApplyPromotions(const std::string& text) {
    // Checked before it is stored, so a broken download never replaces the last good list.
    auto fresh = PromotionDocument::Parse(text);
    if (!fresh) return;
    Preferences::SetEncryption(false);
    Preferences::SetString(StoredKey(), text);
    Preferences::SetEncryption(true);
    promotions = std::move(fresh);
    for (const Promotion& p : *promotions) {
        CachePicture(p.featureUrl);
    }
}

void PromotionController::UpdatePromotions() {
    if (!promotions) return;
    bool removeAdsInstalled = false;
    for (const Promotion& p : *promotions) {
        if (p.rewardType != InstallReward::RemoveAds) continue;
        if (IsAppInstalled(p.package)) {
            removeAdsInstalled = true;
        } else if (IsRewarded(p.package)) {
            // The reward lasts only while the promoted game stays installed.
            Preferences::SetBool(PrefKeys::Rewarded(p.package), false);
        }
    }
    // One installed game with this reward is enough to leave the ad-free state alone.
    if (!removeAdsInstalled) AdFree::Set(false);
    // Names are copied out first, so Reward runs outside the walk over the list.
    std::vector<std::string> installed;
    for (const Promotion& p : *promotions) {
        if (IsAppInstalled(p.package)) installed.push_back(p.package);
    }
    for (const std::string& package : installed) {
        if (Preferences::GetBool(PrefKeys::ClickedInstall(package), false)) Reward(package);
    }
}

bool PromotionController::IsAppInstalled(const std::string& /*package*/) {
    return false;
}

void PromotionController::CachePicture(const std::string& url) {
    // An address with no safe file name is never fetched: it could never be offered.
    if (!cache_.PathFor(url)) return;
    std::weak_ptr<const void> alive = LifeToken();
    // The address is captured by value because the list it came from may be replaced before the
    // answer arrives. The life token is tested before `cache_` is touched, since this object may
    // be gone by then.
    http->Get(url, [this, alive, url](const Http::Result& result) {
        if (alive.expired()) return;
        if (!result.ok) {
            Log::Error("Promotion picture " + url + " not fetched: " + result.error);
            return;
        }
        cache_.Store(url, result.body);
    });
}
