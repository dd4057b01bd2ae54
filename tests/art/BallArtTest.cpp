#include "art/BallArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/ArtProbe.h"
#include "art/IceArt.h"

namespace {
class BallArtTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        balls_ = new ArtProbe::Pictures(ArtProbe::Collect(BallArt::Draw));
    }
    static void TearDownTestSuite() { delete balls_; }
    static const Image& BallImage(const std::string& name) { return balls_->at(name); }

    // Pixels of the symbol: near white and unsaturated, inside the middle of the ball.
    static std::vector<bool> SymbolMask(const Image& ball) {
        std::vector<bool> mask(ball.pixels.size());
        const float mid = ball.width * 0.5f, reach = ball.width * 0.24f;
        for (int y = 0; y < ball.height; ++y) {
            for (int x = 0; x < ball.width; ++x) {
                const Color& c = ball.At(x, y);
                bool central =
                    std::fabs(x + 0.5f - mid) < reach && std::fabs(y + 0.5f - mid) < reach;
                mask[y * ball.width + x] = central && std::min({c.r, c.g, c.b}) > 225;
            }
        }
        return mask;
    }

    static ArtProbe::Pictures* balls_;
};
ArtProbe::Pictures* BallArtTest::balls_ = nullptr;
}  // namespace

TEST_F(BallArtTest, SixColoursAreFarApartInHue) {
    float hues[6];
    for (int i = 0; i < 6; ++i) {
        hues[i] = ArtProbe::MeanHue(BallImage("ball_" + std::to_string(i)));
        ASSERT_GE(hues[i], 0) << "ball_" << i << " shows no colour";
    }
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            EXPECT_GE(ArtProbe::HueGap(hues[i], hues[j]), 18.f) << "ball_" << i << " vs ball_" << j;
        }
    }
}

// Players who cannot tell the hues apart tell the symbols apart.
TEST_F(BallArtTest, SixColoursCarryDifferentSymbols) {
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < 6; ++i)
        masks.push_back(SymbolMask(BallImage("ball_" + std::to_string(i))));
    for (int i = 0; i < 6; ++i) {
        int area = static_cast<int>(std::count(masks[i].begin(), masks[i].end(), true));
        EXPECT_GT(area, 150) << "ball_" << i << " has no visible symbol";
        for (int j = i + 1; j < 6; ++j) {
            int both = 0, either = 0;
            for (size_t p = 0; p < masks[i].size(); ++p) {
                both += masks[i][p] && masks[j][p];
                either += masks[i][p] || masks[j][p];
            }
            EXPECT_LT(static_cast<float>(both) / either, 0.7f) << "ball_" << i << " vs ball_" << j;
        }
    }
}

// The symbol of colour `index` as a mask on a fine grid, straight from its shape.
constexpr int kGrid = 131;
std::vector<bool> SymbolShape(int index) {
    std::vector<bool> mask(kGrid * kGrid);
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            float px = (x - kGrid / 2) * 0.02f, py = (y - kGrid / 2) * 0.02f;
            mask[y * kGrid + x] = BallArt::SymbolDistance(index, px, py, 0, 0, 1) < 0;
        }
    }
    return mask;
}

// How far the symbol reaches from its middle along each of `kRays` directions, relative to
// its mean reach. Turning a symbol only shifts this profile round.
std::vector<float> RadialProfile(const std::vector<bool>& mask) {
    constexpr int kRays = 180;
    double cx = 0, cy = 0;
    int n = 0;
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            if (!mask[y * kGrid + x]) continue;
            cx += x + 0.5, cy += y + 0.5, ++n;
        }
    }
    cx /= std::max(n, 1), cy /= std::max(n, 1);
    std::vector<float> reach(kRays, 0);
    float mean = 0;
    for (int k = 0; k < kRays; ++k) {
        const double a = 2 * M_PI * k / kRays;
        for (double r = 0; r < kGrid * 0.5; r += 0.25) {
            int x = static_cast<int>(cx + std::cos(a) * r),
                y = static_cast<int>(cy + std::sin(a) * r);
            if (x >= 0 && y >= 0 && x < kGrid && y < kGrid && mask[y * kGrid + x])
                reach[k] = static_cast<float>(r);
        }
        mean += reach[k] / kRays;
    }
    for (float& r : reach)
        r /= mean;
    return reach;
}

// A symbol that is another one turned (a diamond is a square on its corner) tells nothing to a
// player who cannot see the hue: every pair's outlines must differ however one is turned, and
// a ring is told from a disc by its hole.
TEST_F(BallArtTest, NoSymbolIsAnotherOneTurned) {
    std::vector<std::vector<float>> outlines;
    for (int i = 0; i < 6; ++i)
        outlines.push_back(RadialProfile(SymbolShape(i)));
    const size_t rays = outlines[0].size();
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            float closest = 1e9f;
            for (size_t shift = 0; shift < rays; ++shift) {
                float sum = 0;
                for (size_t k = 0; k < rays; ++k) {
                    float d = outlines[i][k] - outlines[j][(k + shift) % rays];
                    sum += d * d;
                }
                closest = std::min(closest, std::sqrt(sum / rays));
            }
            EXPECT_GT(closest, 0.05f) << "ball_" << i << " looks like ball_" << j << " turned";
        }
    }
}

// The red ring must read at a glance, not as a thin outline: no symbol covers much less of
// its ball than the boldest.
TEST_F(BallArtTest, EverySymbolIsBoldEnoughToSee) {
    std::vector<int> areas;
    for (int i = 0; i < 6; ++i) {
        auto mask = SymbolShape(i);
        areas.push_back(static_cast<int>(std::count(mask.begin(), mask.end(), true)));
    }
    const int largest = *std::max_element(areas.begin(), areas.end());
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(areas[i] * 10, largest * 6) << "ball_" << i << " has a faint symbol";
    }
}

TEST_F(BallArtTest, ColourChangersShowTheirTargetColour) {
    for (int i = 0; i < 6; ++i) {
        float target = ArtProbe::MeanHue(BallImage("ball_" + std::to_string(i)));
        float changer = ArtProbe::MeanHue(BallImage("ball_color_" + std::to_string(i)));
        EXPECT_LE(ArtProbe::HueGap(target, changer), 12.f) << "ball_color_" << i;
    }
}

TEST_F(BallArtTest, BallsAreRoundSpritesOfTheSameSize) {
    for (const auto& [name, image] : *balls_) {
        EXPECT_EQ(image.width, BallArt::kSize) << name;
        EXPECT_EQ(image.height, BallArt::kSize) << name;
        EXPECT_EQ(image.At(0, 0).a, 0) << name << ": corners must stay clear";
        EXPECT_EQ(image.At(image.width / 2, image.height / 2).a > 0, true) << name;
    }
}

// Scaled-down sprites sample clear pixels next to their edges: those must carry the edge's
// colour, or every ball grows a dark rim.
TEST_F(BallArtTest, ClearPixelsAtTheEdgeKeepTheEdgeColour) {
    const Image& red = BallImage("ball_0");
    int checked = 0;
    for (int x = 0; x < red.width; ++x) {
        const Color& c = red.At(x, red.height / 2);
        if (c.a != 0 || x + 1 >= red.width || red.At(x + 1, red.height / 2).a == 0) continue;
        EXPECT_GT(c.r, 20) << "at x " << x;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(IceArt, ThickerIceCoversMore) {
    ArtProbe::Pictures ice = ArtProbe::Collect(IceArt::Draw);
    float previous = 0;
    for (int i = 1; i <= 4; ++i) {
        float cover = ArtProbe::MeanAlpha(ice.at("ice_" + std::to_string(i)));
        EXPECT_GT(cover, previous) << "ice_" << i;
        previous = cover;
    }
    EXPECT_TRUE(ice.count("ice_crack"));
}
