/*
 * Feeds sequences of distances to a HoleApproach and checks on which updates it warns. The warning
 * has a wider limit for rearming than for firing, so a ball trembling at the near limit does not
 * repeat it.
 */
#include "play/level/HoleApproach.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HoleApproach, WarnsOnceAsTheLeadingBallComesNearAndAgainOnlyAfterItWasPushedClear) {
    struct Case {
        const char* what;
        std::vector<float> distances;
        std::vector<bool> warns;
    };
    const Case cases[] = {
        {"rolling in", {9, 5, 3.5f, 2.9f, 2, 1}, {false, false, false, true, false, false}},
        {"wobbling at the edge",
         {3.2f, 2.9f, 3.1f, 2.8f, 3.9f, 2.7f},
         {false, true, false, false, false, false}},
        {"pushed back clear", {2.5f, 4.5f, 2.5f}, {true, false, true}},
        {"already near at the start", {1.0f}, {true}},
        {"an empty path is far", {1000}, {false}},
    };
    for (const Case& c : cases) {
        HoleApproach approach;
        // Retreating to 3.9 does not rearm the warning, but 4.5 does. IsNear has no such memory
        // and follows the current distance alone.
        for (size_t i = 0; i < c.distances.size(); ++i) {
            EXPECT_EQ(approach.Update(c.distances[i]), c.warns[i]) << c.what << " step " << i;
            EXPECT_EQ(approach.IsNear(), c.distances[i] < HoleApproach::kNear) << c.what;
        }
    }
}
