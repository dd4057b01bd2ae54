#pragma once
#include <string>

// Advertising unit identifiers per platform, as the remote configuration carries them.
struct AdUnitIds {
    std::string androidInterstitial;
    std::string iosInterstitial;
    std::string androidBanner;
    std::string iosBanner;
    std::string androidRewarded;
    std::string iosRewarded;

    bool operator==(const AdUnitIds&) const = default;
};
