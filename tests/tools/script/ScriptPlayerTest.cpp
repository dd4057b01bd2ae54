/*
 * Checks that a text script is parsed into commands and then played into the engine's input at
 * exact steps. Parsing gives either commands or one error with file and line. Playback calls the
 * player's BeforeStep and then the engine's Step, in that order, so that input set by a command is
 * seen by components in the step that follows. Probe components record what they see, and the
 * tests compare frame numbers, which count from 1 inside a step.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "tools/script/ScriptPlayer.h"

namespace {
using Kind = ScriptPlayer::Command::Kind;

// Records what the engine's input sees at every step.
struct Seen {
    int64_t frame;
    bool pressed, released, back;
    float x, y, wheel;
};

// Steps until the script is finished or `steps` have passed; the cap is what ends a script that
// never finishes.
std::vector<Seen> Replay(EngineFixture& f, ScriptPlayer& runner, int steps) {
    struct Probe : Component {
        std::vector<Seen>* out = nullptr;
        void Update() override {
            Input& in = engine().input();
            // Quiet steps are not recorded, so the size of the result is the number of steps in
            // which something happened.
            if (in.PointerPressedThisStep() || in.PointerReleasedThisStep() ||
                in.BackPressedThisStep() || in.WheelThisStep() != 0) {
                out->push_back({engine().frame(), in.PointerPressedThisStep(),
                                in.PointerReleasedThisStep(), in.BackPressedThisStep(),
                                in.PointerX(), in.PointerY(), in.WheelThisStep()});
            }
        }
    };
    std::vector<Seen> seen;
    f.scene().CreateObject("probe").AddComponent<Probe>().out = &seen;
    for (int i = 0; i < steps && !runner.Finished(); ++i) {
        runner.BeforeStep(f.engine);
        f.engine.Step();
    }
    return seen;
}
}  // namespace

TEST(ScriptPlayer, ParsesEveryCommandAndIgnoresCommentsAndBlankLines) {
    auto r = ScriptPlayer::Parse(
        "# home screen\n\nwait 0.5\nclick 568 400  # play\ndown 1 2\nmove 3 4\nup 5 6\nback\nwheel "
        "-2\n"
        "screenshot map_fresh\n");
    ASSERT_EQ(r.error, "");
    std::vector<Kind> kinds;
    for (const auto& c : r.commands)
        kinds.push_back(c.kind);
    // The parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Wait, Kind::Click, Kind::Down, Kind::Move, Kind::Up,
                                        Kind::Back, Kind::Wheel, Kind::Screenshot}));
    EXPECT_FLOAT_EQ(r.commands[1].x, 568);
    EXPECT_FLOAT_EQ(r.commands[6].value, -2);
    EXPECT_EQ(r.commands[7].name, "map_fresh");
    EXPECT_EQ(r.commands[7].line, 10);
}

TEST(ScriptPlayer, BadLinesAreRejectedWithFileLineAndReason) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The rows separate a value that is no number from one out of range: `wait nan` is told it
    // needs a number, `wait -1` that it needs 0 or more. A screenshot name that looks like a path
    // is refused just as a missing one is.
    for (Case c :
         {Case{"jump 1 2", "s.txt:1: unknown command 'jump'"},
          Case{"wait\n", "s.txt:1: wait needs one number"},
          Case{"\nclick 10", "s.txt:2: click needs two numbers"},
          Case{"click 10 x", "s.txt:1: click needs two numbers"},
          Case{"wait -1", "s.txt:1: wait needs seconds of 0 or more"},
          Case{"wait nan", "s.txt:1: wait needs one number"},
          Case{"back now", "s.txt:1: unexpected 'now' after back"},
          Case{"screenshot ../../etc/x", "s.txt:1: screenshot needs a name"},
          Case{"screenshot", "s.txt:1: screenshot needs a name"},
          Case{"key", "s.txt:1: key needs a key"}, Case{"key f12", "s.txt:1: key needs a key"},
          Case{"pad space", "s.txt:1: pad needs a button"},
          Case{"key left -1", "s.txt:1: key left takes seconds"},
          Case{"key left soon", "s.txt:1: key left takes seconds"},
          Case{"pad a 1 2", "s.txt:1: unexpected '2' after pad"}}) {
        auto r = ScriptPlayer::Parse(c.text, "s.txt");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on after the expected text.
        EXPECT_EQ(r.error.rfind(c.expected, 0), 0u) << c.text << " gave: " << r.error;
        EXPECT_TRUE(r.commands.empty());
    }
    EXPECT_NE(ScriptPlayer::Load("/nonexistent/script.txt").error.find("cannot read"),
              std::string::npos);
}

TEST(ScriptPlayer, FeedsInputAtTheRightStepsInScreenPixels) {
    EngineFixture f;
    // A window twice the design size: design pixels map to twice as many screen pixels.
    f.engine.camera().screenWidth = 2272;
    f.engine.camera().screenHeight = 1280;
    ScriptPlayer runner(
        ScriptPlayer::Parse("wait 0.5\nclick 100 200\nwait 1\nback\nwheel 3\n").commands);
    auto seen = Replay(f, runner, 400);
    ASSERT_EQ(seen.size(), 3u);
    // The half second takes frames 1 to 30, so the press falls on 31 and the release on 32. The
    // release step is already the first of the next wait's 60, which puts `back` on 92 and not 93.
    // `wheel` follows in that same step, so the whole script leaves three records.
    EXPECT_EQ(seen[0].frame, 31) << "30 steps of waiting, then the press";
    EXPECT_TRUE(seen[0].pressed);
    EXPECT_FALSE(seen[0].released);
    EXPECT_FLOAT_EQ(seen[0].x, 200);
    EXPECT_FLOAT_EQ(seen[0].y, 400);
    EXPECT_EQ(seen[1].frame, 32);
    EXPECT_TRUE(seen[1].released);
    EXPECT_EQ(seen[2].frame, 92);
    EXPECT_TRUE(seen[2].back);
    EXPECT_FLOAT_EQ(seen[2].wheel, 3);
    EXPECT_TRUE(runner.Finished());
}

TEST(ScriptPlayer, AWaitLongerThanAnyRunNeverEnds) {
    EngineFixture f;
    // At 60 steps a second this is 60 billion steps, far above what a 32-bit count can hold. A
    // count that wrapped round could end the wait early and let `back` through.
    ScriptPlayer runner(ScriptPlayer::Parse("wait 1e9\nback\n").commands);
    EXPECT_TRUE(Replay(f, runner, 600).empty());
    EXPECT_FALSE(runner.Finished());
}

TEST(ScriptPlayer, ScreenshotsAreAskedForInOrderBetweenSteps) {
    EngineFixture f;
    std::vector<std::pair<std::string, int64_t>> shots;
    ScriptPlayer runner(
        ScriptPlayer::Parse("screenshot home\nwait 0.1\nscreenshot later\n").commands);
    runner.onScreenshot = [&](const std::string& name) {
        shots.emplace_back(name, f.engine.frame());
    };
    Replay(f, runner, 100);
    ASSERT_EQ(shots.size(), 2u);
    // The callback runs between steps, so the frame is the number of steps already done: 0 before
    // the first, then 6 after a wait of 0.1 s. Taking a screenshot uses up no step of its own.
    EXPECT_EQ(shots[0], (std::pair<std::string, int64_t>{"home", 0}));
    EXPECT_EQ(shots[1], (std::pair<std::string, int64_t>{"later", 6}));
}

// Keys and pad buttons reach the engine as the actions they are bound to, held for the time
// the line asks and let go before the next line runs.
TEST(ScriptPlayer, KeysAndPadButtonsHoldTheirActionsForTheirTime) {
    EngineFixture f;
    ScriptPlayer runner(ScriptPlayer::Parse("key left 0.5\npad start\nkey space\n").commands);
    struct Held {
        int64_t frame;
        Action action;
    };
    struct Probe : Component {
        std::vector<Held>* out = nullptr;
        void Update() override {
            // Adds one record for each action held in a step, so two actions overlapping by a step
            // would make the list longer than expected.
            for (Action a : {Action::Left, Action::Pause, Action::Fire}) {
                if (engine().input().ActionHeld(a)) out->push_back({engine().frame(), a});
            }
        }
    };
    std::vector<Held> held;
    f.scene().CreateObject("probe").AddComponent<Probe>().out = &held;
    for (int i = 0; i < 100 && !runner.Finished(); ++i) {
        runner.BeforeStep(f.engine);
        f.engine.Step();
    }
    // Half a second of `left` gives 30 records, and the two lines without a time are held for one
    // step each: 30 + 1 + 1 = 32. The check stops the test on a wrong size, as the lines below
    // index up to 31.
    ASSERT_EQ(held.size(), 32u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(held[i].action, Action::Left);
        EXPECT_EQ(held[i].frame, i + 1);
    }
    EXPECT_EQ(held[30].action, Action::Pause);
    EXPECT_EQ(held[30].frame, 31);
    EXPECT_EQ(held[31].action, Action::Fire);
    EXPECT_EQ(held[31].frame, 32);
    EXPECT_TRUE(runner.Finished());
}
