#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/level/LevelFixture.h"
#include "tools/bot/BotSkill.h"
#include "tools/bot/Handicap.h"
#include "tools/runners/LevelRunner.h"

namespace {

LevelRunner::Report Play(uint64_t seed, BotSkill skill) {
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, seed);
    LevelRunner::Options options;
    options.level = 1;
    options.seed = seed;
    options.skill = skill;
    options.maxSeconds = 240;
    options.levelsDirectory = LevelFixture::FixtureLevels();
    options.hud = false;
    return LevelRunner::Run(engine, options);
}

struct Tally {
    int score = 0;
    double seconds = 0;
};

Tally PlaySeeds(BotSkill skill) {
    Tally t;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        LevelRunner::Report r = Play(seed, skill);
        EXPECT_NE(r.ToJson().find(std::string(",\"skill\":\"") + TraitsOf(skill).name + "\""),
                  std::string::npos);
        t.score += r.score;
        t.seconds += r.simSeconds;
    }
    return t;
}

// The first level a process plays shows the first-time hints, which later ones have seen:
// one run first, so that every counted run meets the same field.
class SkilledBot : public ::testing::Test {
protected:
    void SetUp() override {
        // The perfect bot's line names no skill, as it never did.
        EXPECT_EQ(Play(1, BotSkill::Perfect).ToJson().find("skill"), std::string::npos);
    }
};

TEST_F(SkilledBot, ACasualBotScoresLessAndTakesLongerThanAGoodOneOnTheSameSeeds) {
    const Tally casual = PlaySeeds(BotSkill::Casual);
    const Tally good = PlaySeeds(BotSkill::Good);
    EXPECT_LT(casual.score, good.score * 0.9);
    EXPECT_GT(casual.seconds, good.seconds * 1.2);
}

TEST_F(SkilledBot, TheSameSeedAndSkillPlayTheSameGame) {
    for (BotSkill skill : {BotSkill::Casual, BotSkill::Good}) {
        const LevelRunner::Report a = Play(3, skill), b = Play(3, skill);
        EXPECT_EQ(a.frames, b.frames) << TraitsOf(skill).name;
        EXPECT_EQ(a.score, b.score) << TraitsOf(skill).name;
        EXPECT_EQ(a.shots, b.shots) << TraitsOf(skill).name;
    }
}

// A launcher at the origin aiming straight up: every press lies along the shot, so its angle
// is the shot's. A button sits where the presses would first fall; a press that misses is
// pushed along its own line past it, as the planner's are.
TEST(Handicap, ShotsSpreadByTheSkillsAimErrorInDegreesAndNeverOntoTheHud) {
    FieldView view;
    view.cannon = {0, 0};
    view.mode = AimMode::Rotate;
    view.halfWidth = 8;
    view.halfHeight = 4.5f;
    view.controls.push_back({{0, 1.6f}, {0.5f, 0.3f}});
    ShotPlanner::Plan plan;
    plan.action = ShotPlanner::Plan::Action::Fire;
    plan.touch = {0, 1.6f};
    plan.expected = {0, 4};
    for (BotSkill skill : {BotSkill::Casual, BotSkill::Good, BotSkill::Perfect}) {
        Handicap hand(skill, 11);
        double sum = 0, squares = 0;
        constexpr int kShots = 400;
        for (int i = 0; i < kShots; ++i) {
            const Vec3 p = hand.Press(view, plan);
            if (TraitsOf(skill).aimErrorDegrees > 0) {
                EXPECT_FALSE(view.controls[0].Contains(p));
            }
            const double degrees = std::atan2(p.x, p.y) * 57.29578;
            sum += degrees;
            squares += degrees * degrees;
        }
        const double mean = sum / kShots;
        const double spread = std::sqrt(squares / kShots - mean * mean);
        const float expected = TraitsOf(skill).aimErrorDegrees;
        EXPECT_NEAR(spread, expected, 0.15 * expected + 1e-6) << TraitsOf(skill).name;
        EXPECT_NEAR(mean, 0, 0.3) << TraitsOf(skill).name;
    }
}

}  // namespace
