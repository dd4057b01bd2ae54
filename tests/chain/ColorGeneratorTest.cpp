#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chain/SphereController.h"

namespace {

struct GeneratorLevel {
    GeneratorLevel(int colours, int maxSame, int sameCoef) {
        SphereController::attacks = Attacks{};
        SphereController::attacks.colorball = colours;
        SphereController::attacks.maxSameBalls = maxSame;
        SphereController::attacks.sameBallCoef = sameCoef;
        SphereController::lastSphere = 0;
        SphereController::sameSpheres = 0;
    }
    ~GeneratorLevel() { SphereController::attacks = Attacks{}; }
};

}  // namespace

TEST(ColorGenerator, NeverRunsLongerThanMaxSameBallsWithFiveColours) {
    for (int maxSame : {1, 2, 4}) {
        GeneratorLevel level(5, maxSame, 400);
        int previous = -1, run = 0, longest = 0;
        std::vector<int> seen(5, 0);
        for (int i = 0; i < 20000; ++i) {
            int c = SphereController::GetNormalRandom();
            ASSERT_GE(c, 0);
            ASSERT_LT(c, 5);
            ++seen[static_cast<size_t>(c)];
            run = c == previous ? run + 1 : 1;
            longest = std::max(longest, run);
            previous = c;
            // A repeated colour always continues the run count.
            EXPECT_EQ(SphereController::sameSpheres, run);
        }
        EXPECT_EQ(longest, maxSame);
        for (int count : seen)
            EXPECT_GT(count, 2000);
    }
}

TEST(ColorGenerator, TwoColoursRepeatOnEvenStepsAndRestartTheRun) {
    GeneratorLevel level(2, 4, 200);
    int previous = SphereController::GetNormalRandom();
    int restartedRepeats = 0;
    for (int i = 0; i < 5000; ++i) {
        int c = SphereController::GetNormalRandom();
        ASSERT_TRUE(c == 0 || c == 1);
        // Steps 2 and 4 land on the same colour again but count as a change.
        if (c == previous && SphereController::sameSpheres == 1) ++restartedRepeats;
        previous = c;
    }
    EXPECT_GT(restartedRepeats, 500);
}

TEST(ColorGenerator, GetRandomValuesDrawsDistinctValuesAndRemovesThem) {
    struct Case {
        int size, num, expected;
    };
    for (const Case& c : std::vector<Case>{{9, 3, 3}, {3, 5, 3}, {4, 0, 0}, {0, 2, 0}}) {
        std::vector<int> arr;
        for (int i = 0; i < c.size; ++i)
            arr.push_back(i + 2);
        std::vector<int> drawn = SphereController::GetRandomValues(arr, c.num);
        EXPECT_EQ(static_cast<int>(drawn.size()), c.expected);
        EXPECT_EQ(static_cast<int>(arr.size()), c.size - c.expected);
        for (int v : drawn)
            EXPECT_EQ(std::count(arr.begin(), arr.end(), v), 0);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
    }
}

TEST(ColorTally, CountsAddsRemovesAndChangesKinds) {
    SphereController::currentTypes.clear();
    SphereController::Add2ListTypes(SphereKind::Sphere2);
    SphereController::Add2ListTypes(SphereKind::Sphere2);
    SphereController::Add2ListTypes(SphereKind::Sphere4);
    EXPECT_EQ(SphereController::CountOfType(SphereKind::Sphere2), 2);
    SphereController::RemoveFromListTypes(SphereKind::Sphere4);
    EXPECT_EQ(SphereController::currentTypes.size(), 1u);
    SphereController::RemoveFromListTypes(SphereKind::Sphere5);  // no entry: nothing happens
    EXPECT_EQ(SphereController::currentTypes.size(), 1u);
    SphereController::currentTypes.clear();
}
