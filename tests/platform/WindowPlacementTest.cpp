#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FitCase {
    const char* what;
    WindowPlacement wanted;
    WindowPlacement expected;
};

// Two screens side by side: a 1920x1080 one and a 1280x720 one to its right.
const std::vector<WindowPlacement> kScreens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 720}};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, OpensWhollyOnOneScreen) {
    const FitCase& c = GetParam();
    EXPECT_EQ(WindowPlacement::FitOnScreens(c.wanted, kScreens), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFit,
    ::testing::Values(
        FitCase{"kept_where_it_was", {100, 80, 1280, 720}, {100, 80, 1280, 720}},
        FitCase{"kept_on_the_second_screen", {2000, 0, 800, 600}, {2000, 0, 800, 600}},
        FitCase{"pulled_back_from_the_right_edge", {1500, 500, 1280, 720}, {640, 360, 1280, 720}},
        FitCase{"pulled_down_from_above", {100, -300, 800, 600}, {100, 0, 800, 600}},
        // Mostly on the small screen: it shrinks to that screen, not to the big one.
        FitCase{"shrunk_to_the_screen_it_is_on", {1800, 0, 2000, 1000}, {1920, 0, 1280, 720}},
        // The screen it was on is gone: it comes to the first screen.
        FitCase{"off_every_screen", {5000, 4000, 1280, 720}, {640, 360, 1280, 720}},
        FitCase{"far_off_to_the_left", {-100000, -100000, 1280, 720}, {0, 0, 1280, 720}},
        FitCase{"too_small_to_play", {10, 10, 50, 20}, {10, 10, 320, 240}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(WindowFitScreens, WithoutScreensTheWishStands) {
    const WindowPlacement wanted{5, 6, 700, 500};
    EXPECT_EQ(WindowPlacement::FitOnScreens(wanted, {}), wanted);
}

TEST(WindowFitScreens, AScreenSmallerThanTheLeastWindowStillGetsAWindowThatFits) {
    const std::vector<WindowPlacement> tiny = {{0, 0, 300, 200}};
    EXPECT_EQ(WindowPlacement::FitOnScreens({50, 50, 1280, 720}, tiny),
              (WindowPlacement{0, 0, 300, 200}));
}

}  // namespace
