#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "services/ads/AdsWorld.h"
#include "shell/Dialog.h"
#include "shell/PointerRouter.h"
#include "shell/UiLayers.h"

namespace {

// The rectangles the advertising layer drew in the last frame.
std::vector<DrawCommand> AdRects(Engine& engine) {
    engine.Draw();
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : engine.LastDrawList().Commands()) {
        if (c.layer == UiLayers::kAd && c.kind == DrawCommand::Kind::Rect) out.push_back(c);
    }
    return out;
}

bool DrawsBigBanner(Engine& engine) {
    for (const DrawCommand& c : AdRects(engine)) {
        if (c.position == Vec3{} && std::abs(c.size.x - 3.2f) < 1e-4f &&
            std::abs(c.size.y - 1.0f) < 1e-4f)
            return true;
    }
    return false;
}

}  // namespace

TEST(AdOverlay, BigBannerComesAndGoesWithDialogs) {
    AdsWorld world;
    Engine& engine = world.fx.engine;
    EXPECT_FALSE(DrawsBigBanner(engine)) << "hidden right after loading";
    Dialog::showBannerBig();
    EXPECT_TRUE(DrawsBigBanner(engine));
    EXPECT_TRUE(world.Overlay().HitTest({1.5f, 0.4f}));
    EXPECT_FALSE(world.Overlay().HitTest({1.7f, 0}));
    Dialog::hideBannerBig();
    EXPECT_FALSE(DrawsBigBanner(engine));

    world.ads->ClearBannerAdmobBig();
    world.ads->ShowBannerBig();
    EXPECT_FALSE(DrawsBigBanner(engine));
}

TEST(AdOverlay, VideoCoversTheScreenAndOnlyItsCloseButtonCloses) {
    AdsWorld world;
    world.AddButton<RewardedButton>();
    Engine& engine = world.fx.engine;
    Dialog::showBannerBig();
    RewardedButton::instance->OnClick();
    engine.Step();

    EXPECT_FALSE(DrawsBigBanner(engine)) << "the video screen covers the banner";
    ASSERT_FALSE(AdRects(engine).empty());
    EXPECT_EQ(PointerRouter::TopmostAt(engine.scene(), {-4, -2}), &world.Overlay());

    world.Tap({0, 0});
    EXPECT_TRUE(world.network->PlayingVideo());
    world.Tap(world.Overlay().CloseButtonCenter());
    EXPECT_FALSE(world.network->PlayingVideo());
    EXPECT_TRUE(DrawsBigBanner(engine)) << "the banner is back once the video is gone";
}
