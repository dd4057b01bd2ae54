#pragma once
#include <string>

// Where a promotion may be shown. Only the quit dialog asks.
enum class PromotionPlace { QuitDialog = 0, PopupDialog = 1 };

// What installing the promoted game would give.
enum class InstallReward { None = 0, RemoveAds = 1, Currency = 2 };

// One other game advertised by the server's promotion document.
struct Promotion {
    PromotionPlace place = PromotionPlace::QuitDialog;
    // Store package of the promoted game; also the stem of its preference keys.
    std::string package;
    std::string featureUrl;
    // The size in pixels the picture is shown at (100 pixels to a world unit).
    int featureWidth = 0;
    int featureHeight = 0;
    // Above the install button; may be empty.
    std::string message;
    InstallReward rewardType = InstallReward::None;
    int rewardValue = 0;
    std::string rewardMessage;
};
