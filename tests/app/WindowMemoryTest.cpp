#include "app/WindowMemory.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlWindow.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"

namespace {

// An offscreen window, opened unseen as the game opens the player's own.
class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        window_ = SdlWindow::Open({.title = "test", .width = 640, .height = 400, .hidden = true});
        ASSERT_TRUE(window_) << "no SDL video (set SDL_VIDEODRIVER=offscreen)";
    }
    void TearDown() override { Preferences::DeleteAll(); }

    std::unique_ptr<SdlWindow> window_;
};

TEST_F(WindowMemoryTest, ComesBackWhereItWasLeftAndOnTheScreen) {
    PlayerSettings::SetWindow({30, 20, 500, 300});
    WindowMemory(*window_).Restore();
    EXPECT_EQ(window_->WindowedPlacement(), (WindowPlacement{30, 20, 500, 300}));

    // Stored on a screen that is gone, and larger than any: it opens on a screen, within it.
    PlayerSettings::SetWindow({-90000, 70000, 90000, 90000});
    WindowMemory(*window_).Restore();
    auto placed = window_->WindowedPlacement();
    ASSERT_TRUE(placed);
    EXPECT_GT(placed->width, 0);
    EXPECT_LT(placed->width, 90000);
    EXPECT_LT(placed->height, 90000);
    EXPECT_GT(placed->x, -90000);
    EXPECT_LT(placed->y, 70000);
}

TEST_F(WindowMemoryTest, NothingStoredKeepsTheWindowItOpenedWith) {
    WindowMemory(*window_).Restore();
    auto placed = window_->WindowedPlacement();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->width, 640);
    EXPECT_EQ(placed->height, 400);
    EXPECT_FALSE(PlayerSettings::Window());
}

TEST_F(WindowMemoryTest, AMoveIsWrittenOnceTheWindowStandsStillAndOnQuit) {
    WindowMemory memory(*window_);
    memory.Restore();
    memory.Watch(0);
    // The player drags it: every frame it stands elsewhere, and nothing is written yet.
    for (int step = 1; step <= 5; ++step) {
        window_->Place({10 * step, 10 * step, 600, 380});
        memory.Watch(0.1 * step);
        EXPECT_FALSE(PlayerSettings::Window()) << step;
    }
    memory.Watch(0.5 + WindowMemory::kStillSeconds / 2);
    EXPECT_FALSE(PlayerSettings::Window());
    memory.Watch(0.5 + WindowMemory::kStillSeconds);
    EXPECT_EQ(PlayerSettings::Window(), (WindowPlacement{50, 50, 600, 380}));

    // Resized and quit at once: quitting writes it.
    window_->Place({50, 50, 700, 420});
    memory.Watch(3);
    memory.Keep();
    EXPECT_EQ(PlayerSettings::Window(), (WindowPlacement{50, 50, 700, 420}));
}

TEST_F(WindowMemoryTest, FullScreenKeepsTheLastOrdinaryPlace) {
    WindowMemory memory(*window_);
    memory.Restore();
    window_->Place({40, 30, 600, 380});
    memory.Watch(0);
    window_->ToggleFullscreen();
    memory.Watch(5);
    memory.Keep();
    EXPECT_EQ(PlayerSettings::Window(), (WindowPlacement{40, 30, 600, 380}));
    window_->ToggleFullscreen();
}

}  // namespace
