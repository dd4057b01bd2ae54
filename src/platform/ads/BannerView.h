#pragma once

// One banner slot. A banner is visible once it has loaded, until it is hidden; a new banner
// starts out shown, as network banners do, so callers that want it later hide it at once.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the banner from the screen for good; the handle stays safe to call.
    virtual void Destroy() = 0;
};
