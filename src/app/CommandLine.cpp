/*
 * Turns the argument list into an Options value or a single error message. One pass over the
 * arguments sets a field for each option, with a shared helper that takes the following argument
 * as the option's value and a strict number parser that refuses trailing text. Rules that involve
 * two options are checked only after the pass, so the order on the command line does not matter.
 * Parsing stops at the first error, which leaves the options half filled, so callers have to look
 * at the error before they use them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {
// Succeeds only when the whole text is a number, so "12" passes and "12a" does not. On failure
// `out` may already have been written: "3.5x" read as a float stores 3.5 and then returns false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    // std::stod throws when it finds no number or one out of range, and both become a plain false.
    // It also accepts "inf" and "nan", which the finite check turns away.
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            return used == text.size() && std::isfinite(out);
        } catch (...) {
            return false;
        }
    } else {
        // No exceptions here: overflow comes back as an error code. An unsigned type refuses "-1"
        // instead of wrapping it round to a huge value, which matters for the seed.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}
}  // namespace

// Written by hand and not derived from the parser, so a new option has to be added both here and
// in ParseCommandLine.
const char* Usage() {
    return "usage: chainshot [options]\n"
           "  (no options)                 the game in a window, from the home screen\n"
           "  --level N                    straight into level N\n"
           "  --bot                        the built-in bot plays (with --level)\n"
           "  --bot-skill casual|good|perfect\n"
           "                               how well the bot plays (default perfect)\n"
           "  --headless                   no window and no sound; prints one JSON line\n"
           "  --watch                      headless: let the chains roll in without shots\n"
           "  --seed S                     seed of the game's random numbers (default 1)\n"
           "  --max-seconds T              headless: stop after T seconds of game time\n"
           "  --validate-levels [DIR]      check every level file (default: the shipped ones)\n"
           "  --screenshot FILE.png        render and save a picture, then quit\n"
           "  --frames N                   with --screenshot: steps to run first (default 1);\n"
           "                               alone: draw N frames, then quit\n"
           "  --script FILE                replay timed input from FILE\n"
           "  --window-size WxH            the window's size in pixels (default 1280x720)\n"
           "  --data-dir DIR               where preferences, cache and analytics live\n"
           "  --prefs dump | --prefs get KEY\n"
           "                               print stored preferences as JSON\n"
           "  --stats                      print the time from start to the first frame and\n"
           "                               the median, 99th-percentile and worst frame\n"
           "  --version                    print the version\n"
           "  --help                       this text\n";
}

#ifndef CHAINSHOT_VERSION
// The fallback has to be a string literal, as must a value given by the build, because VersionLine
// joins it to its neighbours at compile time.
#define CHAINSHOT_VERSION "unknown"
#endif
const char* VersionLine() {
    return "chainshot " CHAINSHOT_VERSION "\n";
}

// Expects the arguments without the program's name, since the first element is already read as an
// option. When an option that holds a single value is repeated, the last one counts.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the loop past it, or returns null when there is none
        // or it starts with "--". So "--level --bot" reports a missing number and does not swallow
        // --bot. A single dash is let through: "--level -5" reaches the range check and fails
        // there.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return nullptr;
            (void)what;
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a mistake later on the line is still reported as an
            // error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--bot-skill") {
            const std::string* v = value("SKILL");
            // A missing skill and an unknown one both end as nullopt and share one message.
            std::optional<BotSkill> skill = v ? BotSkillNamed(*v) : std::nullopt;
            if (!skill) return fail(std::string("--bot-skill needs one of ") + BotSkillChoices());
            o.botSkill = skill;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--level") {
            const std::string* v = value("N");
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 1) {
                return fail("--level needs a level number of 1 or more");
            }
            o.level = n;
        } else if (a == "--seed") {
            const std::string* v = value("S");
            uint64_t s = 0;
            if (!v || !ParseNumber(*v, s)) return fail("--seed needs a whole number of 0 or more");
            o.seed = s;
        } else if (a == "--max-seconds") {
            const std::string* v = value("T");
            float t = 0;
            if (!v || !ParseNumber(*v, t) || t <= 0) {
                return fail("--max-seconds needs a positive number");
            }
            o.maxSeconds = t;
        } else if (a == "--frames") {
            const std::string* v = value("N");
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 1) {
                return fail("--frames needs a whole number of 1 or more");
            }
            o.frames = n;
        } else if (a == "--validate-levels") {
            o.validateLevelsDir = "";
            // The folder is optional, so its absence is no error, and a following option is left
            // for the next turn of the loop.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                o.validateLevelsDir = args[++i];
            }
        } else if (a == "--screenshot") {
            const std::string* v = value("FILE");
            if (!v) return fail("--screenshot needs a file name");
            o.screenshot = *v;
        } else if (a == "--script") {
            const std::string* v = value("FILE");
            if (!v) return fail("--script needs a file name");
            o.script = *v;
        } else if (a == "--window-size") {
            const std::string* v = value("WxH");
            // A missing value counts as one without an 'x', so the test below stops before it
            // touches the null pointer. "1280x720" splits at index 4 into 1280 and 720;
            // "1280x720x2" fails because "720x2" is not a whole number.
            const size_t x = v ? v->find('x') : std::string::npos;
            int w = 0, h = 0;
            // Smaller than the smallest screen the layout is made for, or larger than any
            // display, is a typing mistake.
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) ||
                !ParseNumber(v->substr(x + 1), h) || w < 320 || h < 240 || w > 16384 || h > 16384) {
                return fail("--window-size needs WIDTHxHEIGHT, at least 320x240");
            }
            o.windowSize = std::pair{w, h};
        } else if (a == "--data-dir") {
            const std::string* v = value("DIR");
            if (!v) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (a == "--prefs") {
            const std::string* v = value("dump|get");
            if (!v || (*v != "dump" && *v != "get")) {
                return fail("--prefs needs 'dump' or 'get KEY'");
            }
            // After "get" the key is pushed as well or parsing fails, so GameApp::Run can read
            // element 1 without checking the size.
            o.prefsCommand.push_back(*v);
            if (*v == "get") {
                const std::string* key = value("KEY");
                if (!key) return fail("--prefs get needs a key");
                o.prefsCommand.push_back(*key);
            }
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // GameApp dereferences the level without a test in its headless bot and watch runs, and this
    // check is what guarantees that it is there.
    if ((o.bot || o.watch) && !o.level) return fail("--bot and --watch need --level N");
    if (o.bot && o.watch) return fail("--bot and --watch cannot be combined");
    if (o.botSkill && !o.bot) return fail("--bot-skill goes with --bot");
    if (o.maxSeconds && !o.headless) return fail("--max-seconds goes with --headless");
    return r;
}
