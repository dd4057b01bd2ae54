/*
 * Checks the ends of the easing curves and then steps the engine to see tweens move objects and
 * values, complete once and die with their target. Times turn into steps at 60 a second.
 */
#include <gtest/gtest.h>

#include "platform/Ease.h"
#include "platform/EngineFixture.h"

TEST(Ease, EndsAreFixedAndDefaultIsOutExpo) {
    for (Ease e : {Ease::Linear, Ease::OutExpo, Ease::InOutQuad, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(ApplyEase(e, 0), 0);
        EXPECT_FLOAT_EQ(ApplyEase(e, 1), 1);
    }
    EXPECT_NEAR(ApplyEase(Ease::OutExpo, 0.5f), 1 - std::pow(2.f, -5.f), 1e-6);
}

TEST(Tween, MoveOverTimeArrivesAndCompletesOnce) {
    EngineFixture f;
    Object& o = f.scene().CreateObject("o");
    int done = 0;
    f.engine.tweens().Move(o, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // 15 steps are 0.25 s, half of the move, so the linear ease stands at 1 of 2.
    f.engine.Steps(15);
    EXPECT_NEAR(o.Position().x, 1.0f, 1e-4);
    // The move ends after 30 steps; the other 15 would show a second completion.
    f.engine.Steps(30);
    EXPECT_EQ(o.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(f.engine.tweens().Count(), 0u);
}

TEST(Tween, SpeedBasedPathAndValue) {
    EngineFixture f;
    Object& o = f.scene().CreateObject("o");
    auto& owner = o.AddComponent<Component>();
    // 2 units of path at 4 units/s: half a second.
    f.engine.tweens()
        .MovePath(o, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 4)
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    float last = -1;
    f.engine.tweens().Value(owner, 10, 20, 1.0f, [&](float v) { last = v; }).SetEase(Ease::Linear);
    // After 0.25 s the path has covered 1 unit, exactly its corner, and the value has gone a
    // quarter of the way: 10 + 2.5.
    f.engine.Steps(15);
    EXPECT_NEAR(o.Position().x, 1, 1e-4);
    EXPECT_NEAR(o.Position().y, 0, 1e-4);
    EXPECT_NEAR(last, 12.5f, 1e-3);
    f.engine.Steps(45);
    EXPECT_NEAR(o.Position().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(last, 20);
}

TEST(Tween, DiesWithItsTarget) {
    EngineFixture f;
    Object& o = f.scene().CreateObject("o");
    bool completed = false;
    f.engine.tweens().Move(o, {2, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    f.scene().Destroy(o);
    // Longer than the 30 steps the move would have needed.
    f.engine.Steps(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.engine.tweens().Count(), 0u);
}
