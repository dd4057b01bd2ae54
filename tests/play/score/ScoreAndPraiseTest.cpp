#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "play/score/BonusText.h"
#include "play/score/LevelScore.h"
#include "play/score/Praise.h"
#include "play/score/ScoreLabel.h"
#include "play/score/ScoreProgressBar.h"

namespace {

// A level score with marks at 1/4, 1/2 and 1 of a target of 1000, shown by a label and a bar.
struct ScoreFixture : EngineFixture {
    LevelScore points;
    ScoreProgressBar* bar = nullptr;
    ScoreLabel* score = nullptr;
    std::vector<Object*> stars;

    ScoreFixture() {
        points.marks = {0.25f, 0.5f, 1.0f};
        points.SetTarget(1000);
        Object& barObject = scene().CreateObject("Bar");
        bar = &barObject.AddComponent<ScoreProgressBar>();
        for (int i = 0; i < 3; ++i) {
            Object& star = scene().CreateObject("Star", &barObject);
            star.SetActive(false);
            stars.push_back(&star);
            bar->stars.emplace_back(&star);
        }
        bar->Follow(points);
        score = &scene().CreateObject("Score").AddComponent<ScoreLabel>();
        score->Follow(points);
    }
    int LitStars() const {
        int n = 0;
        for (Object* s : stars)
            n += s->IsActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST(ScoreLabel, ShowsEveryPointTheLevelScoreGetsAndTheBarFillsWithIt) {
    ScoreFixture f;
    f.points.Add(156);
    f.points.Add(260);
    EXPECT_EQ(f.score->Number(), 416);
    EXPECT_EQ(f.points.Points(), 416);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.416f * f.bar->maxWidth);
}

TEST(ScoreProgressBar, StarsLightAtTheirMarksAndStayLit) {
    struct Case {
        int points;
        int stars;
    };
    const Case cases[] = {{249, 0}, {1, 1}, {249, 1}, {1, 2}, {499, 2}, {1, 3}, {5000, 3}};
    ScoreFixture f;
    int total = 0;
    for (const Case& c : cases) {
        total += c.points;
        f.points.Add(c.points);
        EXPECT_EQ(f.points.StarsReached(), c.stars) << "at " << total;
        EXPECT_EQ(f.LitStars(), c.stars) << "at " << total;
    }
    // Above the target the bar stays full.
    EXPECT_FLOAT_EQ(f.bar->fillWidth, f.bar->maxWidth);
    // Points taken off again (a boss's bonus counts only while the result is taken) leave the
    // stars lit.
    f.points.Add(-total);
    EXPECT_EQ(f.points.Points(), 0);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.f);
    EXPECT_EQ(f.points.StarsReached(), 3);
    EXPECT_EQ(f.LitStars(), 3);
}

TEST(ScoreProgressBar, ATargetOfZeroDrawsNothingAndEarnsNoStar) {
    ScoreFixture f;
    f.points.SetTarget(0);
    f.points.Add(100000);
    EXPECT_EQ(f.points.StarsReached(), 0);
    EXPECT_EQ(f.LitStars(), 0);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.f);
}

TEST(ScoreLabel, AWidgetGoneBeforeTheScoreIsNoLongerCalled) {
    ScoreFixture f;
    f.scene().Destroy(f.score->object());
    f.scene().Destroy(f.bar->object());
    f.engine.Step();
    f.points.Add(10);
    EXPECT_EQ(f.points.Points(), 10);
}

TEST(Praise, ShowsOneWordAtATimeAndIsIdleAgainAfterItsShow) {
    EngineFixture f;
    auto& praise = f.scene().CreateObject("Praise").AddComponent<Praise>();
    f.engine.Step();
    ASSERT_TRUE(praise.IsIdle());

    praise.DoTask(Praise::Type::GoodJob);
    EXPECT_EQ(praise.ShownWord(), "Good job!");
    // A second request while the first shows is dropped.
    praise.DoTask(Praise::Type::Awesome);
    EXPECT_EQ(praise.ShownWord(), "Good job!");

    f.engine.RunFor(Praise::SHOW_TIME + 0.1f);
    EXPECT_TRUE(praise.IsIdle());
    praise.DoTask(Praise::Type::Awesome);
    EXPECT_EQ(praise.ShownWord(), "Awesome!");
}

TEST(BonusText, ShowsItsTextFadesByValueAndRemovesItselfAfterRising) {
    EngineFixture f;
    Object& o = f.scene().CreateObject("Bonus");
    o.localPosition = {1, 1};
    auto& bonus = o.AddComponent<BonusText>();
    bonus.text = "+1000";
    f.engine.Step();
    EXPECT_EQ(bonus.Shown(), "+1000");
    bonus.OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(bonus.Alpha(), 0.25f);
    EXPECT_GT(o.Position().y, 1.f);
    Ref<Object> label(o);
    f.engine.RunFor(bonus.riseTime + 0.1f);
    EXPECT_FALSE(label) << "removed once its rise ended";
}

}  // namespace
