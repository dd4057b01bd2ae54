/*
 * Draws the ball and ice pictures in memory and measures them instead of comparing them with
 * stored images: mean hue, symbol shape, size and transparency. The ball tests share one set of
 * pictures, drawn before the first of them runs and only read after that, so their order does not
 * matter. The ice test collects its own set. Pictures are looked up by the names the drawing code
 * gives them, such as "ball_0", so renaming one there breaks the tests here.
 */
#include "content/art/BallArt.h"

#include <gtest/gtest.h>

#include "content/ArtProbe.h"
#include "content/art/IceArt.h"

namespace {
class BallArtTest : public testing::Test {
protected:
    // The test framework calls this once for the whole suite, which spares each test the cost of
    // drawing every ball again. The matching teardown owns the deletion.
    static void SetUpTestSuite() {
        balls_ = new ArtProbe::Pictures(ArtProbe::Collect(BallArt::Draw));
    }
    static void TearDownTestSuite() { delete balls_; }
    static const Image& Ball(const std::string& name) { return balls_->at(name); }

    // Pixels of the symbol: near white and unsaturated, inside the middle of the ball.
    static std::vector<bool> SymbolMask(const Image& ball) {
        // One flag per pixel, row by row, so masks of equally large balls can be compared index by
        // index.
        std::vector<bool> mask(ball.pixels.size());
        // The window is measured from pixel centres. For a ball 100 wide, mid is 50 and reach 24,
        // so columns and rows 26 to 73 are inside. This keeps highlights near the rim out of the
        // mask.
        const float mid = ball.width * 0.5f, reach = ball.width * 0.24f;
        for (int y = 0; y < ball.height; ++y) {
            for (int x = 0; x < ball.width; ++x) {
                const Color& c = ball.At(x, y);
                bool central =
                    std::fabs(x + 0.5f - mid) < reach && std::fabs(y + 0.5f - mid) < reach;
                // The darkest channel decides: (255, 230, 40) is bright but saturated and stays
                // out, while (240, 235, 230) counts as symbol.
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
        hues[i] = ArtProbe::MeanHue(Ball("ball_" + std::to_string(i)));
        // A negative hue stands for a picture without colour. The test stops here, since gaps
        // measured from such a value would be meaningless.
        ASSERT_GE(hues[i], 0) << "ball_" << i << " shows no colour";
    }
    for (int i = 0; i < 6; ++i) {
        // Starting at i + 1 visits each of the 15 pairs once and never compares a ball with
        // itself.
        for (int j = i + 1; j < 6; ++j) {
            EXPECT_GE(ArtProbe::HueGap(hues[i], hues[j]), 18.f) << "ball_" << i << " vs ball_" << j;
        }
    }
}

// Players who cannot tell the hues apart tell the symbols apart.
TEST_F(BallArtTest, SixColoursCarryDifferentSymbols) {
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < 6; ++i)
        masks.push_back(SymbolMask(Ball("ball_" + std::to_string(i))));
    for (int i = 0; i < 6; ++i) {
        int area = static_cast<int>(std::count(masks[i].begin(), masks[i].end(), true));
        EXPECT_GT(area, 150) << "ball_" << i << " has no visible symbol";
        for (int j = i + 1; j < 6; ++j) {
            // Shared pixels divided by pixels set in either mask. Two symbols of 400 pixels
            // sharing 300 give 300 / 500 = 0.6 and pass; sharing 350 gives 350 / 450, about 0.78,
            // and fails.
            int both = 0, either = 0;
            for (size_t p = 0; p < masks[i].size(); ++p) {
                both += masks[i][p] && masks[j][p];
                either += masks[i][p] || masks[j][p];
            }
            // Without the cast the integer division would yield 0 for all but identical masks, and
            // similar symbols would pass.
            EXPECT_LT(static_cast<float>(both) / either, 0.7f) << "ball_" << i << " vs ball_" << j;
        }
    }
}

TEST_F(BallArtTest, ColourChangersShowTheirTargetColour) {
    for (int i = 0; i < 6; ++i) {
        float target = ArtProbe::MeanHue(Ball("ball_" + std::to_string(i)));
        float changer = ArtProbe::MeanHue(Ball("ball_color_" + std::to_string(i)));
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
    const Image& red = Ball("ball_0");
    int checked = 0;
    for (int x = 0; x < red.width; ++x) {
        const Color& c = red.At(x, red.height / 2);
        // Looks for a clear pixel whose right neighbour is not clear, which is the left edge of
        // the ball. The bounds test must come before the read at x + 1.
        if (c.a != 0 || x + 1 >= red.width || red.At(x + 1, red.height / 2).a == 0) continue;
        EXPECT_GT(c.r, 20) << "at x " << x;
        ++checked;
    }
    // Guards against a loop that found no edge and so checked nothing.
    EXPECT_GT(checked, 0);
}

TEST(IceArt, ThickerIceCoversMore) {
    ArtProbe::Pictures ice = ArtProbe::Collect(IceArt::Draw);
    // Starting at zero means that even the thinnest ice must cover something, and each further
    // layer strictly more than the one before.
    float previous = 0;
    for (int i = 1; i <= 4; ++i) {
        float cover = ArtProbe::MeanAlpha(ice.at("ice_" + std::to_string(i)));
        EXPECT_GT(cover, previous) << "ice_" << i;
        previous = cover;
    }
    EXPECT_TRUE(ice.count("ice_crack"));
}
