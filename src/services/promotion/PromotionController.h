#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/promotion/PictureCache.h"
#include "services/promotion/Promotion.h"
#include "shell/prefs/ServerDownload.h"

// The home screen's cross-promotion: the list of other games from the server, kept in the
// preferences for the next start, with each game's picture cached on the device. The quit
// dialog may show a promotion whose picture is already here.
class PromotionController : public ServerDownload {
public:
    // The data folder the pictures are cached under; empty caches nothing.
    std::string dataFolder;
    // The list in use, or none.
    std::optional<std::vector<Promotion>> promotions;

    // "promotes_" + the API version: where the last good document is kept, as plain text.
    std::string StoredKey() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // One promotion for `place` whose picture is cached, drawn at random; none without.
    std::optional<Promotion> GetPromotion(PromotionPlace place) const;
    // The quit dialog's install button: the player went to that game's store page.
    static void OnInstallClick(const std::string& package);
    static bool IsRewarded(const std::string& package);
    void Reward(const std::string& package);
    // The list in use, else the stored one, else none.
    std::optional<std::vector<Promotion>> StoredPromotions() const;
    // A fresh document: kept when it reads well, and its pictures fetched anew.
    void ApplyPromotions(const std::string& text);
    // Settles the install rewards against what is installed.
    void UpdatePromotions();
    // Whether the promoted game is on this device. The game cannot ask the system, so no
    // promoted game ever counts as installed and no install reward is ever given.
    static bool IsAppInstalled(const std::string& package);

    const PictureCache& Cache() const { return cache_; }

private:
    void CachePicture(const std::string& url);

    PictureCache cache_{""};
};
