#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/level/LevelFixture.h"
#include "shell/prefs/Preferences.h"
#include "tools/runners/LevelRun.h"
#include "tools/runners/LevelRunner.h"

namespace {

struct Game {
    int level;
    uint64_t seed;
};

LevelRunner::Options OptionsFor(Game game) {
    static const std::string kLevels = LevelFixture::FixtureLevels();
    LevelRunner::Options options;
    options.level = game.level;
    options.seed = game.seed;
    options.maxSeconds = 240;
    options.levelsDirectory = kLevels;
    // The player's record of the hints seen is kept in the preferences, one for the process:
    // with hint cards, each run would skip the cards the other has shown.
    options.guides = false;
    return options;
}

// The report without the wall clock's figures, which differ from run to run.
std::string Line(LevelRunner::Report report) {
    report.wallMs = 0;
    return report.ToJson();
}

// A new player's run of one level, with nothing else in the process.
std::string Alone(Game game) {
    Preferences::DeleteAll();
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, game.seed);
    return Line(LevelRunner::Run(engine, OptionsFor(game)));
}

}  // namespace

// Each level keeps everything it plays with in its own scene and its own engine's run, so two
// played side by side, a frame of one and then a frame of the other, end just as each does
// played alone: two levels, and one level twice on other seeds.
TEST(TwoLevelsAtOnce, EachEndsAsItDoesWhenPlayedAlone) {
    const std::pair<Game, Game> pairs[] = {{{1, 3}, {3, 4}}, {{2, 5}, {2, 6}}};
    for (const auto& [first, second] : pairs) {
        const std::string firstAlone = Alone(first);
        const std::string secondAlone = Alone(second);
        ASSERT_NE(firstAlone.find(R"("result":"won")"), std::string::npos) << firstAlone;
        ASSERT_NE(secondAlone.find(R"("result":"won")"), std::string::npos) << secondAlone;
        ASSERT_NE(firstAlone, secondAlone);

        Preferences::DeleteAll();
        NullRender render[2];
        NullAudio audio[2];
        Engine firstEngine(render[0], audio[0], first.seed);
        Engine secondEngine(render[1], audio[1], second.seed);
        LevelRun firstRun(firstEngine, OptionsFor(first));
        LevelRun secondRun(secondEngine, OptionsFor(second));
        bool firstOn = true;
        bool secondOn = true;
        while (firstOn || secondOn) {
            if (firstOn) firstOn = firstRun.Step();
            if (secondOn) secondOn = secondRun.Step();
        }
        EXPECT_EQ(Line(firstRun.Report()), firstAlone);
        EXPECT_EQ(Line(secondRun.Report()), secondAlone);
    }
}
