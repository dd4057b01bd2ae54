/*
 * Steps a headless engine by exact counts and checks which state or animation is current
 * afterwards. The Animator moves on triggers and bools, the SkeletonAnimation on elapsed time and
 * its queue. Half a second lasts about 30 steps, and the step counts are chosen around that.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/EngineFixture.h"
#include "platform/SkeletonAnimation.h"

TEST(Animator, TriggersAndBoolsMoveBetweenStates) {
    EngineFixture f;
    auto& a = f.scene().CreateObject("fader").AddComponent<Animator>();
    a.AddState("Clear");
    a.AddState("Out");
    a.AddTransition({.from = "", .to = "Out", .trigger = "fade_out"});
    a.AddTransition({.from = "Out", .to = "Clear", .boolName = "show", .boolValue = false});
    // Set before "Out" is ever entered, or the transition that waits for show to be false could
    // leave it again at once.
    a.SetBool("show", true);
    f.engine.Step();
    EXPECT_EQ(a.CurrentState(), "Clear");
    a.SetTrigger("fade_out");
    // The trigger acts without a step in between, and its empty from lets it fire from "Clear".
    EXPECT_EQ(a.CurrentState(), "Out");
    f.engine.Step();
    EXPECT_EQ(a.CurrentState(), "Out") << "a trigger is consumed once";
    a.SetBool("show", false);
    f.engine.Step();
    EXPECT_EQ(a.CurrentState(), "Clear");
}

TEST(SkeletonAnimation, QueuedAnimationFollowsAOneShot) {
    EngineFixture f;
    auto& s = f.scene().CreateObject("boss").AddComponent<SkeletonAnimation>();
    s.SetDuration("attack", 0.5f);
    s.SetDuration("idle", 1.0f);
    int completions = 0;
    // Counts "attack" alone, so the looping "idle" cannot add to the number however often it comes
    // round.
    s.onComplete = [&](int, const std::string& name) { completions += name == "attack"; };
    s.SetAnimation(0, "attack", false);
    s.AddAnimation(0, "idle", true);
    // Stops just short of the 30 steps "attack" lasts; two more steps carry it over the end.
    f.engine.Steps(29);
    EXPECT_EQ(s.CurrentAnimation(0), "attack");
    f.engine.Steps(2);
    EXPECT_EQ(s.CurrentAnimation(0), "idle");
    EXPECT_EQ(completions, 1);
    f.engine.Steps(200);
    EXPECT_EQ(s.CurrentAnimation(0), "idle");
    EXPECT_EQ(completions, 1);
}

TEST(SkeletonAnimation, ATimeScaleOfZeroHoldsEveryTrackStill) {
    EngineFixture f;
    auto& s = f.scene().CreateObject("boss").AddComponent<SkeletonAnimation>();
    s.SetDuration("hello", 0.5f);
    s.SetAnimation(1, "hello", false);
    s.AddAnimation(1, "idle", true);
    f.engine.Steps(10);
    float held = s.TrackTime(1);
    s.timeScale = 0;
    // Far more than the 20 or so steps "hello" has left, so a track that still ran would have
    // moved on to "idle".
    f.engine.Steps(100);
    EXPECT_EQ(s.TrackTime(1), held);
    EXPECT_EQ(s.CurrentAnimation(1), "hello");
    s.timeScale = 1;
    f.engine.Steps(30);
    EXPECT_EQ(s.CurrentAnimation(1), "idle");
}
