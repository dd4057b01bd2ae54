#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chain/balls/Ball.h"
#include "chain/level/LevelLoader.h"
#include "chain/level/PlayField.h"
#include "chain/path/Path.h"

namespace {

using Track = std::vector<Vec3>;

struct ShippedLevel {
    int number;
    std::vector<Track> tracks;
};

// Points a ball apart along the smoothed track, so a long straight counts as much as a
// tight curve of the same length.
Track Sampled(const std::vector<Vec3>& nodes) {
    const Path path = Path::ThroughNodes(nodes);
    const std::vector<Vec3>& w = path.Waypoints();
    Track out{w.front()};
    float walked = 0, next = Ball::DIAMETER;
    for (size_t k = 0; k + 1 < w.size(); ++k) {
        const float seg = Vec3::Distance(w[k], w[k + 1]);
        for (; walked + seg >= next; next += Ball::DIAMETER) {
            out.push_back(w[k] + (w[k + 1] - w[k]) * ((next - walked) / seg));
        }
        walked += seg;
    }
    return out;
}

float MeanDistance(const Track& from, const Track& to) {
    float sum = 0;
    for (const Vec3& p : from)
        sum += PlayField::DistanceToPolyline(p, to);
    return sum / static_cast<float>(from.size());
}

// How far apart two tracks lie on average, seen from whichever is farther from the other.
float Gap(const Track& a, const Track& b) {
    return std::max(MeanDistance(a, b), MeanDistance(b, a));
}

// Each track of one level has a twin in the other.
float LevelGap(const ShippedLevel& a, const ShippedLevel& b) {
    float worst = 0;
    for (const Track& t : a.tracks) {
        float nearest = 1e9f;
        for (const Track& u : b.tracks)
            nearest = std::min(nearest, Gap(t, u));
        worst = std::max(worst, nearest);
    }
    return worst;
}

std::vector<ShippedLevel> LoadShippedLevels() {
    const std::filesystem::path dir = std::filesystem::path(CHAINSHOT_CONTENT_DIR) / "levels";
    std::vector<ShippedLevel> levels;
    for (int n = 1; std::filesystem::exists(dir / (LevelLoader::AssetName(n) + ".json")); ++n) {
        LevelLoadResult loaded = LevelLoader::LoadFile(dir / (LevelLoader::AssetName(n) + ".json"));
        EXPECT_TRUE(loaded) << n << ": " << (loaded.errors.empty() ? "" : loaded.errors[0]);
        if (!loaded) continue;
        ShippedLevel level{n, {}};
        for (const auto& nodes : loaded.definition->paths)
            level.tracks.push_back(Sampled(nodes));
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace

// A level whose tracks lie on average within half a ball of another level's plays the same
// field, boss levels included.
TEST(ShippedTracks, NoTwoLevelsShareTheirTracks) {
    const std::vector<ShippedLevel> levels = LoadShippedLevels();
    ASSERT_GE(levels.size(), 60u);
    for (size_t i = 0; i < levels.size(); ++i) {
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const ShippedLevel& a = levels[i];
            const ShippedLevel& b = levels[j];
            const float gap = std::max(LevelGap(a, b), LevelGap(b, a));
            EXPECT_GT(gap, Ball::RADIUS) << "levels " << a.number << " and " << b.number
                                         << " run on the same tracks (" << gap << " apart)";
        }
    }
}

// The measure itself: a track and a copy shifted by a ball are told apart, a copy is not.
TEST(ShippedTracks, ACopyIsTheSameTrackAndAShiftedOneIsNot) {
    const std::vector<Vec3> nodes = {{-4, 2, 0}, {0, 2.5f, 0}, {4, 2, 0}, {4, -1, 0}, {0, -1, 0}};
    std::vector<Vec3> shifted = nodes;
    for (Vec3& p : shifted)
        p.y -= 2 * Ball::RADIUS;
    EXPECT_LT(Gap(Sampled(nodes), Sampled(nodes)), 0.01f);
    EXPECT_GT(Gap(Sampled(nodes), Sampled(shifted)), Ball::RADIUS);
}
