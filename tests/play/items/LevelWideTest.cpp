/*
 * Checks effects that span the whole level: listing balls across chains, choosing bomb targets,
 * the rain of bombs, the hammer and the flight of coins, plus a small component that keeps its
 * object upright. The list and target rules are called directly with made-up points and seeded
 * draws. The timed effects run in a real chain level whose templates are swapped for markers that
 * record when and where they were made, so the timing can be checked without bombs changing the
 * chain.
 */
#include <gtest/gtest.h>

#include <set>

#include "chain/ChainFixture.h"
#include "chain/level/LevelScope.h"
#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Vec3.h"
#include "play/items/Coin.h"
#include "play/items/CoinPickUp.h"
#include "play/items/ObjectTrail.h"
#include "play/launcher/DontRotate.h"
#include "shell/core/RunState.h"

namespace {

// Each point's x is its index, so a chosen target can be told by its x alone.
std::vector<Vec3> Points(int n, float y = 0) {
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(static_cast<float>(i), y);
    return out;
}

TEST(Positions, ChainsInterleaveBallByBallAndNoBallIsLeftOut) {
    // The letter names the chain and the digit the place in it.
    const Vec3 a0{0, 0}, a1{1, 0}, a2{2, 0}, b0{0, 1}, c0{0, 2}, c1{1, 2}, c2{2, 2}, c3{3, 2};
    struct Case {
        std::vector<std::vector<Vec3>> chains;
        std::vector<Vec3> expected;
    };
    // Each round takes the next ball from every chain that still has one. With a0 a1 a2 and b0,
    // the first round gives a0 b0, and the later ones a1 and then a2.
    const Case cases[] = {
        {{{a0, a1, a2}}, {a0, a1, a2}},
        {{{a0, a1, a2}, {b0}}, {a0, b0, a1, a2}},
        {{{b0}, {a0, a1, a2}}, {b0, a0, a1, a2}},
        {{{}, {a0, a1}}, {a0, a1}},
        // A third path longer than the first two still has all of its balls listed.
        {{{a0}, {b0}, {c0, c1, c2, c3}}, {a0, b0, c0, c1, c2, c3}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelWideEffects::Interleave(c.chains), c.expected);
}

TEST(Positions, FollowTheChainsOfTheFieldInPathOrder) {
    LevelDefinition level = TestLevel({ListedWave("1 2 3 4 1 2")});
    level.paths.push_back({{-5, -2.5f}, {0, -2.6f}, {5, -2.5f}});
    // Must agree with the number of paths listed, now that a second one has been added.
    level.numPaths = 2;
    ChainFixture f(level);
    // A listed wave ends with a pusher.
    ASSERT_TRUE(f.RunUntil([&] { return f.Balls(0).size() == 7 && f.Balls(1).size() == 7; }, 10));
    LevelWideEffects& effects = f.effects();
    EXPECT_EQ(effects.BallCount(), 14);
    std::vector<Vec3> positions = effects.BallPositions();
    ASSERT_EQ(positions.size(), 14u);
    // With two chains of equal length, ball k of the first sits at 2k and ball k of the second at
    // 2k + 1; for k = 3 these are 6 and 7.
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(positions[2 * k], f.Balls(0)[k]->Position());
        EXPECT_EQ(positions[2 * k + 1], f.Balls(1)[k]->Position());
    }
}

TEST(BombTarget, SixDrawsInTenAimAtTheFifthOrSixthBallAndTheLastIsSpared) {
    struct Case {
        int points;
        // For six points the expected share is 0.6 + 0.4 / 5 = 0.68, so 0.63 to 0.73 passes; for
        // twelve it is 0.6 + 0.8 / 11, about 0.67, with the same 0.05 either way.
        float minShareAtFourOrFive, maxShareAtFourOrFive;
        bool lastIsSixth;  // then the six-in-ten rule may take it
    };
    // With six or more: 6/10, plus the uniform draw's share of them among the n - 1 points
    // left once the last is spared (only the fifth is left of six).
    const Case cases[] = {
        {6, 0.60f + 0.4f * 1 / 5 - 0.05f, 0.60f + 0.4f * 1 / 5 + 0.05f, true},
        {12, 0.60f + 0.4f * 2 / 11 - 0.05f, 0.60f + 0.4f * 2 / 11 + 0.05f, false}};
    for (const Case& c : cases) {
        // The fixed seed repeats the same draws on each run, so the share cannot drift in and out
        // of its bounds.
        Random random(11);
        const std::vector<Vec3> points = Points(c.points);
        int atFourOrFive = 0;
        constexpr int kDraws = 2000;
        for (int i = 0; i < kDraws; ++i) {
            Vec3 t = *LevelWideEffects::ChooseTarget(points, random);
            // With six points the last is also the sixth, which the six-in-ten rule may pick, so
            // it is not always spared.
            if (!c.lastIsSixth) {
                EXPECT_NE(t, points.back());
            }
            if (t == points[4] || t == points[5]) ++atFourOrFive;
        }
        const float share = static_cast<float>(atFourOrFive) / kDraws;
        EXPECT_GT(share, c.minShareAtFourOrFive) << c.points;
        EXPECT_LT(share, c.maxShareAtFourOrFive) << c.points;
    }
}

TEST(BombTarget, FewBallsAimAtAllButTheLastAndTwoAlwaysAtTheFirst) {
    struct Case {
        int points;
        // The last point is left out except when it is the only one: five points reach 0 to 3,
        // while a single point reaches 0.
        std::set<float> reachable;  // x of the points that can be chosen
    };
    const Case cases[] = {{1, {0}}, {2, {0}}, {3, {0, 1}}, {5, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        Random random(3);
        std::set<float> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(LevelWideEffects::ChooseTarget(Points(c.points), random)->x);
        EXPECT_EQ(seen, c.reachable) << c.points << " points";
    }
    Random random(3);
    // An empty field yields no target at all, so callers have to test the result before using it.
    EXPECT_FALSE(LevelWideEffects::ChooseTarget({}, random));
}

// A chain level whose rain bombs are plain markers that only record where they were made.
struct RainWorld : ChainFixture {
    struct Drop {
        Vec3 at;
        int64_t frame;
    };
    std::vector<Drop> drops;

    explicit RainWorld(std::vector<Wave> waves) : ChainFixture(TestLevel(std::move(waves))) {
        // The recorder captures this world, so the world must stay where it was built. The marker
        // has no bomb behaviour, so the chain keeps its balls.
        state().templates.rainBomb = {"Marker", [this](Object& o) {
                                          drops.push_back({o.localPosition, engine().frame()});
                                      }};
    }
};

TEST(RainOfBombs, DropsSixBombsFromAboveTheirTargetsAtLeastAGapApart) {
    RainWorld w({ListedWave("1 2 3 4 1 2 3 4 1 2")});
    // Ten listed balls and the pusher that ends the wave make 11.
    ASSERT_TRUE(w.RunUntil([&] { return w.Balls().size() == 11; }, 10));
    w.effects().StartBombRain();
    EXPECT_EQ(w.effects().bombRainsRunning, 1);
    // Six bombs have five gaps between them; the extra 0.3 s covers the start and rounding, yet
    // ends before the last bomb has landed.
    w.RunFor(5 * LevelWideEffects::RAIN_BOMB_GAP + 0.3f);
    ASSERT_EQ(w.drops.size(), 6u);
    for (size_t i = 1; i < w.drops.size(); ++i) {
        // Compared in whole frames, and only as a lower bound, since a bomb may come later than
        // the gap but never sooner.
        EXPECT_GE(w.drops[i].frame - w.drops[i - 1].frame,
                  GameTime::StepsFor(LevelWideEffects::RAIN_BOMB_GAP));
    }
    // Each lands on a ball of the chain: its start is the fixed offset away from one.
    EXPECT_GT(w.drops.front().at.y, 5.0f);
    EXPECT_EQ(w.drops.front().at.z, LevelWideEffects::RAIN_BOMB_OFFSET.z);
    EXPECT_EQ(w.effects().bombRainsRunning, 1) << "still waits for the last bomb to land";
    w.RunFor(0.4f);
    EXPECT_EQ(w.effects().bombRainsRunning, 0);
    EXPECT_EQ(w.drops.size(), 6u);
}

TEST(RainOfBombs, WithNoBallOnTheFieldEndsAfterAMomentWithoutDropping) {
    RainWorld w({});
    w.effects().StartBombRain();
    w.RunFor(0.5f);
    EXPECT_EQ(w.effects().bombRainsRunning, 1);
    // Brings the total to 0.65 s, so an empty rain has to end between 0.5 s and here.
    w.RunFor(0.15f);
    EXPECT_EQ(w.effects().bombRainsRunning, 0);
    EXPECT_TRUE(w.drops.empty());
}

TEST(RainOfBombs, WaitsWhileTheFieldIsBusyOrCoveredByADialog) {
    RainWorld w({ListedWave("1 2 3 4 1 2")});
    ASSERT_TRUE(w.RunUntil([&] { return w.Balls().size() == 7; }, 10));
    w.play().BeginJoining();
    w.effects().StartBombRain();
    w.RunFor(1.0f);
    EXPECT_TRUE(w.drops.empty());
    w.play().EndJoining();
    // Set before another step runs, so no bomb can slip out between the end of the join and the
    // pause.
    w.run().fieldPaused = true;
    w.RunFor(1.0f);
    EXPECT_TRUE(w.drops.empty());
    w.run().fieldPaused = false;
    // Long enough for the first bomb once both holds are lifted, but too short for a second.
    w.RunFor(0.2f);
    EXPECT_EQ(w.drops.size(), 1u);
}

TEST(Hammer, StrikesOneBallAndItsBlowFollowsAMomentLater) {
    RainWorld w({ListedWave("1 2 3 4 1 2")});
    ASSERT_TRUE(w.RunUntil([&] { return w.Balls().size() == 7; }, 10));
    std::vector<Ref<Object>> hammers, blows;
    // The templates have to be replaced before StartHammer, which makes the hammer within the call
    // itself.
    w.state().templates.hammer = {"Hammer", [&](Object& o) { hammers.emplace_back(&o); }};
    w.state().templates.hammerBlow = {"Blow", [&](Object& o) { blows.emplace_back(&o); }};
    w.effects().StartHammer();
    ASSERT_EQ(hammers.size(), 1u);
    EXPECT_TRUE(blows.empty());
    w.RunFor(LevelWideEffects::HAMMER_STRIKE_DELAY + 0.02f);
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(blows[0]->Position(), hammers[0]->Position());
    // The blow appeared about 0.02 s before this run, so its whole lifetime has passed by the end
    // of it.
    w.RunFor(LevelWideEffects::HAMMER_IMPACT_LIFETIME);
    EXPECT_FALSE(blows[0]);
    EXPECT_TRUE(hammers[0]);
    // The three runs add up to the hammer's lifetime plus 0.02 s: the strike delay and the blow's
    // lifetime are taken off here because they have already passed.
    w.RunFor(LevelWideEffects::HAMMER_LIFETIME - LevelWideEffects::HAMMER_IMPACT_LIFETIME -
             LevelWideEffects::HAMMER_STRIKE_DELAY);
    EXPECT_FALSE(hammers[0]);
}

TEST(CoinFlight, ArcsThroughTheSideNearerTheMiddleOneUnitNearerTheViewer) {
    struct Case {
        Vec3 from, to, middle;
    };
    // The path bends half a unit to one side of the straight middle. Between (2, 0) and (2, 4)
    // that offers x = 1.5 or 2.5, and 1.5 is nearer the middle of the field.
    const Case cases[] = {
        {{2, 0}, {2, 4}, {1.5f, 2}},
        {{-2, 0}, {-2, 4}, {-1.5f, 2}},
        // A tie takes the second side.
        {{0, -1}, {0, 1}, Vec3::BentMiddle({0, -1}, {0, 1}, -0.5f)},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> path = CoinPickUp::CoinPath(c.from, c.to);
        ASSERT_EQ(path.size(), 3u);
        EXPECT_EQ(path[0], c.from - Vec3(0, 0, 1));
        EXPECT_EQ(path[1], c.middle - Vec3(0, 0, 1));
        EXPECT_EQ(path[2], c.to - Vec3(0, 0, 1));
    }
}

TEST(CoinFlight, CoinsFollowTheAnchorsAndEachRemovesItselfOnArrival) {
    EngineFixture f;
    Object& start = f.scene().CreateObject("Start");
    Object& end = f.scene().CreateObject("End");
    end.localPosition = {3, 0};
    auto& stream = f.scene().CreateObject("Stream").AddComponent<ObjectTrail>();
    stream.prefab = {"Coin", [](Object& o) { o.AddComponent<Coin>(); }};
    // Three coins 0.1 s apart are all out by 0.25 s. At speed 10 the 3 units take about 0.3 s, so
    // none has arrived by then, and the last is gone well before 0.85 s.
    stream.quality = 3;
    stream.gapTime = 0.1f;
    stream.tweenArgs.speed = 10;
    stream.path = {&start, &end};
    stream.Run();
    f.engine.RunFor(0.25f);
    EXPECT_EQ(f.scene().FindComponents<Coin>().size(), 3u);
    EXPECT_EQ(stream.waypoints.size(), 2u);
    f.engine.RunFor(0.6f);
    EXPECT_TRUE(f.scene().FindComponents<Coin>().empty());
}

TEST(DontRotate, KeepsItsObjectUprightUnderATurningParent) {
    EngineFixture f;
    Object& parent = f.scene().CreateObject("Parent");
    Object& child = f.scene().CreateObject("Child", &parent);
    child.AddComponent<DontRotate>();
    parent.localRotation = 40;
    // The component does its work during a step; without it the child would turn by the parent's
    // 40.
    f.engine.Step();
    EXPECT_NEAR(child.Rotation(), 0, 1e-4);
}

}  // namespace
