/*
 * Shows the simulated network's current state and turns pointer and back-key input into requests
 * to close the video. No copy of the video or the banners is kept: each method asks the network
 * afresh, so after a close the next query finds no video and drawing falls back to the banners.
 * Drawing and hit testing take their positions from the same centre functions, so what is seen and
 * what can be touched stay together. Only a press on the close button is remembered from one
 * update to the next.
 */
#include "services/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "shell/ui/BackKey.h"
#include "shell/ui/UiLayers.h"

namespace {
// A 320 by 100 banner becomes 3.2 by 1 world units.
constexpr float kUnitsPerDesignPixel = 0.01f;
constexpr Color kBadge(245, 196, 40);
constexpr Color kInk(30, 32, 44);
constexpr Color kPaper(250, 247, 235);
constexpr Color kMuted(150, 156, 176);
constexpr Color kLight(238, 240, 246);
// Colours of the shapes that play in the "video".
constexpr Color kPlayColors[] = {{226, 70, 70}, {70, 150, 230}, {250, 200, 60}, {90, 200, 120}};

Vec3 Size(AdSize size) {
    return {size.width * kUnitsPerDesignPixel, size.height * kUnitsPerDesignPixel};
}

// All measures follow from the height: 0.34 gives a box 0.612 wide with text of size about 0.22.
void Badge(DrawList& out, Vec3 center, float height, int layer) {
    out.Rect(center, {height * 1.8f, height}, kBadge, layer, height * 0.2f);
    out.Text("AD", center, height * 0.66f, kInk, TextAlign::Center, layer);
}
}  // namespace

// Registration is paired with the removal in OnDestroy; without that, the back key would keep a
// screen that no longer exists.
void AdOverlay::Awake() {
    BackKey::AddScreen(*this, *this);
}

void AdOverlay::OnDestroy() {
    BackKey::RemoveScreen(*this, *this);
}

bool AdOverlay::BackKeyScreenUp() const {
    return network_->PlayingVideo().has_value();
}

void AdOverlay::OnBackKey() {
    network_->CloseVideo();
}

void AdOverlay::Update() {
    // The press is the video's even when nothing in the scene listens for the key; a video
    // closed by it is no longer playing below.
    BackKey::TakenByScreen(engine());
    if (!network_->PlayingVideo()) {
        // A press begun on a video that has since gone is dropped, so a release on a later video
        // cannot complete it.
        closePressed_ = false;
        return;
    }
    const Input& input = engine().input();
    Vec3 at = engine().camera().ScreenToWorld(input.PointerX(), input.PointerY());
    // A little slack around the drawn button, for fingers.
    float reach = kCloseButtonRadius * 1.4f;
    Vec3 d = at - CloseButtonCenter();
    // Squared distances are compared, which spares a square root. The reach is 0.32 * 1.4 = 0.448,
    // so a point 0.3 across and 0.3 up gives 0.18 against about 0.2007 and counts as over.
    bool over = d.x * d.x + d.y * d.y <= reach * reach;
    // The press is recorded before the release is checked, so a quick tap with both in one step
    // still closes the video.
    if (input.PointerPressedThisStep()) closePressed_ = over;
    if (!input.PointerReleasedThisStep()) return;
    if (closePressed_ && over) network_->CloseVideo();
    closePressed_ = false;
}

bool AdOverlay::HitTest(Vec3 world) const {
    if (network_->PlayingVideo()) return true;
    for (const auto& banner : network_->VisibleBanners()) {
        Vec3 half = Size(banner.size) * 0.5f;
        Vec3 c = BannerCenter(banner);
        // The edges count as inside: a 320 by 100 banner takes points up to 1.6 to either side and
        // 0.5 above or below its centre.
        if (std::abs(world.x - c.x) <= half.x && std::abs(world.y - c.y) <= half.y) return true;
    }
    return false;
}

Vec3 AdOverlay::CloseButtonCenter() const {
    const Camera& cam = engine().camera();
    // With a radius of 0.32, an inset of 0.55 leaves a gap of 0.23 between the drawn circle and
    // the screen's edges.
    return cam.center + Vec3{cam.HalfWidth() - 0.55f, cam.HalfHeight() - 0.55f};
}

Vec3 AdOverlay::BannerCenter(const SimulatedAdNetwork::BannerOnScreen& banner) const {
    const Camera& cam = engine().camera();
    // Moving the centre in by half the banner's height puts its outer edge exactly on the screen's
    // edge. With a camera half height of 5 and a banner 1 unit high, the centre lies 4.5 from the
    // middle.
    float halfHeight = Size(banner.size).y * 0.5f;
    switch (banner.position) {
        case AdPosition::Top:
            return cam.center + Vec3{0, cam.HalfHeight() - halfHeight};
        case AdPosition::Bottom:
            return cam.center - Vec3{0, cam.HalfHeight() - halfHeight};
        case AdPosition::Center:
            break;
    }
    return cam.center;
}

void AdOverlay::Draw(DrawList& out) const {
    // The video screen covers everything, banners included.
    if (auto video = network_->PlayingVideo()) return DrawVideo(out, *video);
    for (const auto& banner : network_->VisibleBanners()) {
        DrawBanner(out, banner);
    }
}

void AdOverlay::DrawBanner(DrawList& out, const SimulatedAdNetwork::BannerOnScreen& banner) const {
    Vec3 c = BannerCenter(banner);
    Vec3 size = Size(banner.size);
    out.Rect(c, size, kPaper, layer, 0.06f);
    out.RectOutline(c, size, kBadge, 0.04f, layer, 0.06f);
    Badge(out, c + Vec3{-size.x * 0.5f + 0.3f, size.y * 0.5f - 0.2f}, 0.22f, layer);
    out.Text("Test banner", c + Vec3{0, size.y * 0.08f}, size.y * 0.26f, kInk, TextAlign::Center,
             layer);
    out.Text("simulated ad - " + std::to_string(banner.size.width) + " x " +
                 std::to_string(banner.size.height),
             c - Vec3{0, size.y * 0.26f}, size.y * 0.16f, kMuted, TextAlign::Center, layer);
}

void AdOverlay::DrawVideo(DrawList& out, const SimulatedAdNetwork::VideoOnScreen& video) const {
    const Camera& cam = engine().camera();
    Vec3 c = cam.center;
    float t = static_cast<float>(video.elapsed);
    // The extra 0.1 carries the backdrop 0.05 past each edge, so no strip of the scene shows at
    // the border.
    out.Rect(c, {cam.HalfWidth() * 2 + 0.1f, cam.HalfHeight() * 2 + 0.1f}, Color(6, 8, 16, 250),
             layer);

    // The "video": a dark frame with a few shapes circling, so it visibly plays.
    Vec3 frameCenter = c + Vec3{0, 0.3f};
    Vec3 frame{7.2f, 4.05f};
    out.Rect(frameCenter, frame, Color(26, 32, 56), layer, 0.1f);
    for (int i = 0; i < 4; ++i) {
        // Each shape moves faster than the one before, at rates of 0.9, 1.15, 1.4 and 1.65, and
        // starts about a quarter turn further on. The centres swing at most 2.6 across and 0.95
        // up, so with a radius of 0.34 the shapes stay inside the frame.
        float phase = t * (0.9f + 0.25f * i) + i * 1.57f;
        Vec3 at = frameCenter + Vec3{std::cos(phase) * 2.6f, std::sin(phase * 1.3f) * 0.95f};
        out.Circle(at, 0.34f, kPlayColors[i].WithAlpha(150), layer);
    }
    out.Text("SIMULATED REWARDED VIDEO", frameCenter + Vec3{0, frame.y * 0.5f - 0.4f}, 0.3f, kLight,
             TextAlign::Center, layer);
    // Rounding up makes 4.2 seconds read as 5. The tiny subtraction absorbs floating-point noise,
    // so a hair over 3 does not show as 4.
    int secondsLeft = static_cast<int>(std::ceil(video.SecondsLeft() - 1e-6));
    if (video.rewardEarned) {
        out.Text("Reward earned", frameCenter, 0.6f, kBadge, TextAlign::Center, layer);
    } else {
        out.Text(std::to_string(secondsLeft), frameCenter, 1.3f, kLight, TextAlign::Center, layer);
    }

    // Progress along the bottom of the frame.
    float progress = video.duration > 0 ? static_cast<float>(video.elapsed / video.duration) : 1;
    // Elapsed time beyond the duration would push the fill past its track.
    progress = std::min(progress, 1.f);
    Vec3 barCenter = frameCenter - Vec3{0, frame.y * 0.5f + 0.3f};
    out.Rect(barCenter, {frame.x, 0.12f}, Color(60, 66, 90), layer, 0.06f);
    if (progress > 0) {
        float width = frame.x * progress;
        // Rectangles are placed by their centre, so the fill shifts left by half the missing width
        // to keep its left end fixed. At half progress it is 3.6 wide and centred 1.8 to the left,
        // which leaves its left end on the track's.
        out.Rect(barCenter - Vec3{(frame.x - width) * 0.5f, 0}, {width, 0.12f}, kBadge, layer,
                 0.06f);
    }
    std::string caption = video.rewardEarned ? "Close the ad to go back to the game"
                                             : "Reward in " + std::to_string(secondsLeft) +
                                                   " s - closing now earns nothing";
    out.Text(caption, barCenter - Vec3{0, 0.4f}, 0.24f, kLight, TextAlign::Center, layer);
    std::string unit = video.unitId.empty() ? "" : " - unit " + video.unitId;
    out.Text("Test ad, nothing is sent anywhere" + unit, c - Vec3{0, cam.HalfHeight() - 0.3f},
             0.16f, kMuted, TextAlign::Center, layer);

    Badge(out, c + Vec3{-cam.HalfWidth() + 0.6f, cam.HalfHeight() - 0.5f}, 0.34f, layer);
    Vec3 close = CloseButtonCenter();
    out.Circle(close, kCloseButtonRadius, kLight.WithAlpha(235), layer);
    // Each tip of the cross lies 0.144 along both axes, about 0.2 from the centre and well inside
    // the circle.
    float arm = kCloseButtonRadius * 0.45f;
    out.Line(close + Vec3{-arm, -arm}, close + Vec3{arm, arm}, kInk, 0.06f, layer);
    out.Line(close + Vec3{-arm, arm}, close + Vec3{arm, -arm}, kInk, 0.06f, layer);
}
