/*
 * Checks what the advertising layer draws and which input it takes, by running whole frames of a
 * headless game from AdsWorld. The tests show and hide the banner through the hooks in RunState
 * and start videos with a button's OnClick. They then compare the drawn rectangles with the state
 * of the simulated network, the open dialog and the ruby balance.
 */
#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "services/ads/AdsWorld.h"
#include "shell/core/RunState.h"
#include "shell/dialogs/Dialog.h"
#include "shell/dialogs/DialogController.h"
#include "shell/dialogs/YesNoDialog.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/UiLayers.h"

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

// Recognises the banner by geometry alone: centred on the origin, 3.2 by 1.0 world units, with a
// small tolerance for float rounding. If the banner's size or place changes, these numbers must
// follow.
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
    const ServiceHooks& hooks = RunState::Of(engine).hooks;
    hooks.showBigBanner();
    EXPECT_TRUE(DrawsBigBanner(engine));
    // The banner reaches 1.6 units to each side and 0.5 up and down, so (1.5, 0.4) is just inside
    // and x = 1.7 just outside.
    EXPECT_TRUE(world.Overlay().HitTest({1.5f, 0.4f}));
    EXPECT_FALSE(world.Overlay().HitTest({1.7f, 0}));
    hooks.hideBigBanner();
    EXPECT_FALSE(DrawsBigBanner(engine));

    world.ads->DestroyBigBanner();
    world.ads->ShowBigBanner();
    EXPECT_FALSE(DrawsBigBanner(engine));
}

TEST(AdOverlay, VideoCoversTheScreenAndOnlyItsCloseButtonCloses) {
    AdsWorld world;
    world.AddButton<LevelRubyVideoButton>();
    Engine& engine = world.fx.engine;
    RunState::Of(engine).hooks.showBigBanner();
    world.Find<LevelRubyVideoButton>().OnClick();
    engine.Step();

    EXPECT_FALSE(DrawsBigBanner(engine)) << "the video screen covers the banner";
    ASSERT_FALSE(AdRects(engine).empty());
    // This point lies well outside the banner's area, so finding the overlay on top here shows
    // that a video takes the pointer beyond the banner too.
    EXPECT_EQ(PointerRouter::TopmostAt(engine.scene(), {-4, -2}), &world.Overlay());

    world.Tap({0, 0});
    EXPECT_TRUE(world.network->PlayingVideo());
    world.Tap(world.Overlay().CloseButtonCenter());
    EXPECT_FALSE(world.network->PlayingVideo());
    EXPECT_TRUE(DrawsBigBanner(engine)) << "the banner is back once the video is gone";
}

TEST(AdOverlay, TheBackKeyClosesTheVideoAndNothingBehindIt) {
    AdsWorld world;
    world.AddButton<LevelRubyVideoButton>();
    Engine& engine = world.fx.engine;
    auto& dialogs = world.fx.scene().CreateObject("Dialogs").AddComponent<DialogController>();
    dialogs.Register(DialogSlot::YesNo,
                     {"Question", [](Object& o) { o.AddComponent<YesNoDialog>(); }});
    dialogs.ShowDialog(DialogSlot::YesNo, DialogShow::ReplaceCurrent);
    engine.RunFor(0.5f);
    ASSERT_TRUE(world.Find<LevelRubyVideoButton>().OnClick());
    engine.RunFor(0.5f);
    int before = world.Balance();

    // Dialog and video are both open and both react to this key, so one press could close the two
    // together.
    engine.input().BackPressed();
    engine.Step();
    EXPECT_FALSE(world.network->PlayingVideo()) << "the press was the video's";
    EXPECT_TRUE(dialogs.IsDialogShowing(DialogSlot::YesNo)) << "and only the video's";
    // Runs past the moment the video would have ended, so a reward still counting down would show
    // in the balance.
    engine.RunFor(AdsWorld::kVideoSeconds);
    EXPECT_EQ(world.Balance(), before) << "closed early pays nothing";

    engine.input().BackPressed();
    engine.RunFor(0.5f);
    EXPECT_FALSE(dialogs.IsDialogShowing()) << "with the video gone the key is the dialog's";
}
