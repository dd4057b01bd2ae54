/*
 * Feeds points into a LevelScore and reads back what its followers show, then takes the praise
 * word and the rising bonus labels through their show on the engine's clock. ScoreFixture ties one
 * label and one bar to the same score through Follow, after which a call to Add updates them with
 * no frame in between. Praise and BonusText depend on time instead, so their tests step the engine
 * and look at the state between steps.
 */
#include <gtest/gtest.h>

#include <cmath>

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
            // Stars start inactive, so an active one later can only have been lit by the bar.
            star.SetActive(false);
            stars.push_back(&star);
            bar->stars.emplace_back(&star);
        }
        // The bar gets its stars before it follows the score, so none is missing when the first
        // points arrive.
        bar->Follow(points);
        score = &scene().CreateObject("Score").AddComponent<ScoreLabel>();
        score->Follow(points);
    }
    // Reads each star's own active flag, so the state of the parent bar object does not affect the
    // count.
    int LitStars() const {
        int n = 0;
        for (Object* s : stars)
            n += s->IsActiveSelf() ? 1 : 0;
        return n;
    }
};

// 156 + 260 = 416 points of a target of 1000 fill 0.416 of the bar's full width.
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
        // Points added in this step, not the total reached.
        int points;
        int stars;
    };
    // The running totals are 249, 250, 499, 500, 999, 1000 and 6000: one point below each mark,
    // then exactly on it, then far above the target. A mark counts as reached at equality.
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
    // The loop ended at 6000, so taking off the total lands exactly on 0 and empties the bar.
    EXPECT_EQ(f.points.Points(), 0);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.f);
    EXPECT_EQ(f.points.StarsReached(), 3);
    EXPECT_EQ(f.LitStars(), 3);
}

// With a target of 0 each mark also falls at 0 points, and the filled share would be a division by
// zero. The expected outcome is an empty bar and no star, however many points come in.
TEST(ScoreProgressBar, ATargetOfZeroDrawsNothingAndEarnsNoStar) {
    ScoreFixture f;
    f.points.SetTarget(0);
    f.points.Add(100000);
    EXPECT_EQ(f.points.StarsReached(), 0);
    EXPECT_EQ(f.LitStars(), 0);
    EXPECT_FLOAT_EQ(f.bar->fillWidth, 0.f);
}

// The points are added a frame after both widgets are destroyed; a callback still registered then
// would run on a component that is gone.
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

    // The dropped request must not have been queued either: praise would then be busy with the
    // second word here instead of idle.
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
    // Called by hand with a chosen 0.25 s, so that the alpha can be compared with an exact figure.
    bonus.OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(bonus.Alpha(), 0.25f);
    EXPECT_GT(o.Position().y, 1.f);
    // The label destroys its own object during the run, which leaves o and bonus dangling. Only
    // the Ref may be read afterwards; it tests false once the object is gone.
    Ref<Object> label(o);
    f.engine.RunFor(bonus.riseTime + 0.1f);
    EXPECT_FALSE(label) << "removed once its rise ended";
}

// Two labels whose boxes, estimated as the drawing sizes them, overlap.
bool Overlap(const BonusText& a, const BonusText& b) {
    // Positions are box centres, so two boxes meet on an axis when the centres are closer than
    // half the summed sizes. Both axes must meet, and boxes that just touch do not count as
    // overlapping.
    const Vec3 pa = a.object().Position();
    const Vec3 pb = b.object().Position();
    return std::fabs(pa.x - pb.x) < (a.Width() + b.Width()) / 2 &&
           std::fabs(pa.y - pb.y) < (a.height + b.height) / 2;
}

TEST(BonusText, ALabelThatWouldLandOnOneStillShowingStacksAboveIt) {
    struct Case {
        const char* what;
        Vec3 second;
        float later;  // seconds after the first
        bool moved;
    };
    // A combo's "+1000" and its meter's "+100" start at one spot in one frame; a bonus row's
    // next point can start where the last is still rising.
    const Case table[] = {
        {"same spot, same frame", {1, 1}, 0, true},
        {"close by, the first still rising", {1.1f, 1.2f}, 0.3f, true},
        {"far away", {4, 1}, 0, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        EngineFixture f;
        auto make = [&](Vec3 at, const char* text) -> BonusText& {
            Object& o = f.scene().CreateObject("Bonus");
            o.localPosition = at;
            auto& bonus = o.AddComponent<BonusText>();
            bonus.text = text;
            return bonus;
        };
        BonusText& first = make({1, 1}, "+1000");
        // The first label rises alone for this long, so the second is placed against where the
        // first is now, not where it started.
        if (c.later > 0) f.engine.RunFor(c.later);
        BonusText& second = make(c.second, "+100");
        f.engine.Step();
        const float above = second.object().Position().y - first.object().Position().y;
        if (c.moved) {
            EXPECT_GT(above, first.height) << "stacked above the first";
        } else {
            EXPECT_NEAR(above, 0, 1e-4f) << "rising beside the first, where it started";
        }
        // Both labels are still moving, so being apart once is not enough; they are compared again
        // before each of 20 further frames.
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(Overlap(first, second)) << "step " << i;
            f.engine.Step();
        }
    }
}

}  // namespace
