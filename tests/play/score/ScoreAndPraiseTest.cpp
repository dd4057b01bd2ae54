#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "play/score/BonusText.h"
#include "play/score/Praise.h"
#include "play/score/ScoreLabel.h"
#include "play/score/ScoreProgressBar.h"

namespace {

// A score counter wired to a bar with marks at 1/4, 1/2 and 1 of a target of 1000.
struct ScoreFixture : EngineFixture {
    ScoreProgressBar* bar = nullptr;
    ScoreLabel* score = nullptr;
    std::vector<Object*> stars;

    ScoreFixture() {
        Object& barObject = scene().CreateObject("Bar");
        bar = &barObject.AddComponent<ScoreProgressBar>();
        bar->targetsPercent = {0.25f, 0.5f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            Object& star = scene().CreateObject("Star", &barObject);
            star.SetActive(false);
            stars.push_back(&star);
            bar->stars.emplace_back(&star);
        }
        bar->maxProgress = 1000;
        score = &scene().CreateObject("Score").AddComponent<ScoreLabel>();
        score->progress = bar;
    }
    int LitStars() const {
        int n = 0;
        for (Object* s : stars)
            n += s->IsActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST(ScoreLabel, AddsPointsToTheNumberAndTheBar) {
    ScoreFixture f;
    f.score->AddScore(156);
    f.score->AddScore(260);
    EXPECT_EQ(f.score->Number(), 416);
    EXPECT_FLOAT_EQ(f.bar->Current(), 416.f);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.416f * f.bar->maxWidth);
    EXPECT_EQ(ScoreLabel::instance, f.score);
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
        f.score->AddScore(c.points);
        EXPECT_EQ(f.bar->GetReachedTarget(), c.stars) << "at " << total;
        EXPECT_EQ(f.LitStars(), c.stars) << "at " << total;
    }
    // Above the target the bar stays full.
    EXPECT_FLOAT_EQ(f.bar->fillWidth, f.bar->maxWidth);
}

TEST(ScoreProgressBar, ATargetOfZeroDrawsNothingAndEarnsNoStar) {
    ScoreFixture f;
    f.bar->maxProgress = 0;
    f.score->AddScore(100000);
    EXPECT_EQ(f.bar->GetReachedTarget(), 0);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.f);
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
