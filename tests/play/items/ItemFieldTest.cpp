/*
 * Follows items lying on the field from drop to removal: left alone they blink and vanish, and a
 * flying ball uses them up and sets off their effect. The shooting tests drop an item on the line
 * of fire, shoot, and wait until the ball is gone before checking. Ref handles turn false once
 * their object is removed, which is how the tests notice that a ball or item has left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chain/Chain.h"
#include "play/items/Coin.h"
#include "play/items/ItemWorld.h"
#include "play/items/PickUp.h"
#include "shell/prefs/Rubies.h"

namespace {

using Kind = ItemTemplates::Kind;

// Draws a fresh frame and counts sprites with one texture, so it sees only items using that
// picture; 0 means the item is hidden in this frame.
int ItemPicturesDrawn(Engine& engine) {
    engine.Draw();
    int n = 0;
    for (const DrawCommand& c : engine.LastDrawList().Commands()) {
        if (c.kind == DrawCommand::Kind::Sprite && c.texture == TextureId::Named("item_3")) ++n;
    }
    return n;
}

TEST(ItemLife, AnUntouchedItemBlinksThroughItsLastTwoSecondsAndGoesAfterTen) {
    ItemWorld w;
    Ref<Object> item(w.Drop(Kind::Pause));
    int hiddenEarly = 0, hiddenLate = 0;
    // Stops 0.05 s short of the lifetime, so the item must still exist after the loop; the 0.1 s
    // run below then ends 0.05 s past it.
    for (int frame = 0; frame < GameTime::StepsFor(PickUp::LIFETIME - 0.05f); ++frame) {
        w.engine().Step();
        // The first 0.1 s of blinking still counts as early, which leaves room for the switch.
        // Engine time serves as the item's age because it is dropped right at the start.
        const bool late = w.engine().Time() > PickUp::LIFETIME - PickUp::BLINK_TIME + 0.1;
        if (ItemPicturesDrawn(w.engine()) == 0) ++(late ? hiddenLate : hiddenEarly);
    }
    EXPECT_EQ(hiddenEarly, 0);
    EXPECT_GT(hiddenLate, 10);
    ASSERT_TRUE(item);
    w.RunFor(0.1f);
    EXPECT_FALSE(item);
}

// `happened` is asked only after the used item has gone, so it must test something that lasts that
// long.
struct KindCase {
    Kind kind;
    const char* effect;
    std::function<bool(ItemWorld&)> happened;
};

const KindCase kKinds[] = {
    {Kind::Bomb, "current ball is a bomb",
     [](ItemWorld& w) { return w.shooter().CurrentBall()->type == BallKind::Bomb; }},
    {Kind::Color, "current ball changes colours",
     [](ItemWorld& w) { return w.shooter().CurrentBall()->type == BallKind::ColourChanger; }},
    {Kind::MultiColor, "both balls are jokers",
     [](ItemWorld& w) {
         return w.shooter().CurrentBall()->type == BallKind::Joker &&
                w.shooter().NextBall()->type == BallKind::Joker;
     }},
    {Kind::Pause, "chains pause", [](ItemWorld& w) { return w.state().chainsPaused; }},
    {Kind::Backward, "chains roll back", [](ItemWorld& w) { return w.play().IsBackwarding(); }},
    {Kind::RainBomb, "bombs rain", [](ItemWorld& w) { return w.effects().bombRainsRunning == 1; }},
    {Kind::Coin, "coins fly, no rubies",
     [](ItemWorld& w) {
         return !w.scene().FindComponents<Coin>().empty() && Rubies::GetBalance() == 10;
     }},
};

TEST(ItemUse, AFlyingBallIsUsedUpTheItemGoesAndTheKindsEffectRuns) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.effect);
        ItemWorld w;
        w.Ready();
        // Dropped after the launcher's ball was made, so the ball is the older object here; the
        // next test turns that order round.
        Ref<Object> item(w.Drop(c.kind));
        Ref<Ball> ball(w.Fire());
        ASSERT_TRUE(w.RunUntil([&] { return !ball; }, 1));
        EXPECT_TRUE(item) << "lingers a moment";
        w.RunFor(PickUp::USED_DELAY + 0.05f);
        EXPECT_FALSE(item);
        EXPECT_FALSE(w.Flying());
        EXPECT_TRUE(c.happened(w));
        // A ball spent on an item must not be counted as fallen.
        EXPECT_EQ(w.level().fallenBalls, 0);
    }
}

TEST(ItemUse, AnItemMadeBeforeTheBallStillTakesIt) {
    // The older object hears of the contact first; the item must act either way.
    ItemWorld w;
    w.Drop(Kind::Pause);
    w.Ready();
    Ref<Ball> ball(w.Fire());
    ASSERT_TRUE(w.RunUntil([&] { return !ball; }, 1));
    EXPECT_TRUE(w.state().chainsPaused);
    EXPECT_FALSE(w.Flying());
}

TEST(ItemUse, BallsThatAreNotFlyingLeaveItAlone) {
    ItemWorld w;
    w.Ready();
    Ball* waiting = w.shooter().CurrentBall();
    // Laid right on the waiting ball, so they overlap and only the ball's status can keep the item
    // unused.
    Ref<Object> item(w.Drop(Kind::Pause, waiting->Position()));
    w.RunFor(0.3f);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->GetComponent<PickUp>()->IsUsed());
    EXPECT_EQ(waiting->status, Ball::Status::Preparing);
    EXPECT_FALSE(w.state().chainsPaused);
}

TEST(ItemUse, ThePauseLetsTheLauncherFireAgainOnceRefilled) {
    ItemWorld w;
    w.Ready();
    w.Drop(Kind::Pause);
    Ref<Ball> ball(w.Fire());
    ASSERT_TRUE(w.RunUntil([&] { return !ball; }, 1));
    // Fire() uses the current ball at once, so the launcher must be refilled before the second
    // shot.
    ASSERT_TRUE(w.RunUntil([&] { return w.shooter().CurrentBall() != nullptr; }, 1));
    Ball* next = w.Fire();
    EXPECT_EQ(next->status, Ball::Status::Flying);
}

}  // namespace
