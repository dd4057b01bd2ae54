#pragma once
#include <memory>

#include "platform/ads/SimulatedAdNetwork.h"
#include "shell/ui/BackKeyScreen.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiWidget.h"

// The face of the simulated advertising network: its banners as clearly labelled
// placeholders, and the full-screen rewarded "video" with its countdown and close button.
// While a video is up it catches the pointer everywhere, as a real ad screen would; a banner
// catches it over its own rectangle. The back key is the video's too: it closes it early,
// which pays nothing, and never reaches the scene behind.
class AdOverlay : public UiWidget, public BackKeyScreen {
public:
    static constexpr float kCloseButtonRadius = 0.32f;

    explicit AdOverlay(std::shared_ptr<SimulatedAdNetwork> network) : network_(std::move(network)) {
        layer = UiLayers::kAd;
    }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Draw(DrawList& out) const override;
    bool HitTest(Vec3 world) const override;
    bool BackKeyScreenUp() const override;
    int BackKeyScreenLayer() const override { return layer; }
    void OnBackKey() override;

    // In world units, for the pointer and for tests.
    Vec3 CloseButtonCenter() const;
    Vec3 BannerCenter(const SimulatedAdNetwork::BannerOnScreen& banner) const;

private:
    void DrawBanner(DrawList& out, const SimulatedAdNetwork::BannerOnScreen& banner) const;
    void DrawVideo(DrawList& out, const SimulatedAdNetwork::VideoOnScreen& video) const;

    std::shared_ptr<SimulatedAdNetwork> network_;
    // The close button acts on a press and a release both on it, like any button.
    bool closePressed_ = false;
};
