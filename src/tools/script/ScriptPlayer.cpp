/*
 * Turns a text script into timed input for the engine. Parse reads one command per line and stops
 * at the first mistake; BeforeStep, called ahead of an engine step, feeds commands in order until
 * one of them needs time to pass. waitSteps_, releasePending_ and heldAction_ carry unfinished
 * waits, clicks and key holds from one step to the next.
 */
#include "tools/script/ScriptPlayer.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"

namespace {
using Kind = ScriptPlayer::Command::Kind;

struct Syntax {
    Kind kind;
    int numbers;  // how many numbers follow the word
};

// pad shares Kind::Key with key, so Parse looks at the word itself to pick the lookup. Both are
// listed with 0 numbers because their name and optional hold time are read separately.
const std::map<std::string, Syntax>& Words() {
    static const std::map<std::string, Syntax> words = {
        {"wait", {Kind::Wait, 1}},   {"down", {Kind::Down, 2}},
        {"move", {Kind::Move, 2}},   {"up", {Kind::Up, 2}},
        {"click", {Kind::Click, 2}}, {"back", {Kind::Back, 0}},
        {"wheel", {Kind::Wheel, 1}}, {"screenshot", {Kind::Screenshot, 0}},
        {"key", {Kind::Key, 0}},     {"pad", {Kind::Key, 0}},
    };
    return words;
}

bool IsSafeName(const std::string& name) {
    // The leading-dot rule also excludes "." and "..", and with no slash allowed the name stays a
    // single path component.
    if (name.empty() || name.size() > 80 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool ReadNumber(std::istringstream& in, float& out) {
    std::string token;
    if (!(in >> token)) return false;
    try {
        size_t used = 0;
        out = std::stof(token, &used);
        // The whole token must be a number: "1.5x" stops after 3 of 4 characters and fails. stof
        // accepts "nan" and "inf", so isfinite turns those away; text it cannot convert throws and
        // ends in the catch.
        return used == token.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
}  // namespace

ScriptPlayer::ParseResult ScriptPlayer::Parse(const std::string& text, const std::string& origin) {
    ParseResult result;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Drops the commands gathered so far, so a failed parse does not hand back half a script.
        auto fail = [&](const std::string& why) {
            result.commands.clear();
            result.error = origin + ":" + std::to_string(number) + ": " + why;
            return result;
        };
        // Blank and comment-only lines yield no word and are skipped, but still count, so error
        // positions match the text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        auto it = Words().find(word);
        if (it == Words().end()) {
            return fail("unknown command '" + word +
                        "' (expected wait, down, move, up, click, back, wheel, key, pad or "
                        "screenshot)");
        }
        Command c;
        c.kind = it->second.kind;
        c.line = number;
        if (c.kind == Kind::Key) {
            std::string name;
            in >> name;
            auto action = word == "key" ? ActionForKey(name) : ActionForPadButton(name);
            if (!action) {
                return fail(word == "key"
                                ? "key needs a key: left, right, up, down, a, d, space, tab, s, "
                                  "p, enter or escape"
                                : "pad needs a button: a, b, x, start, back, dpleft, dpright, "
                                  "dpup or dpdown");
            }
            c.action = *action;
            c.name = name;
            // An optional hold time; without it the key is let go on the next step.
            std::streampos at = in.tellg();
            std::string more;
            // This read only shows that a word is there; the stream then goes back so ReadNumber
            // can check it. "key left 0.5" holds for half a second, "key left fast" fails.
            if (in >> more) {
                in.clear();
                in.seekg(at);
                if (!ReadNumber(in, c.value) || c.value < 0) {
                    return fail(word + " " + name + " takes seconds of 0 or more to hold it");
                }
            }
            in.clear();
        } else if (c.kind == Kind::Screenshot) {
            if (!(in >> c.name) || !IsSafeName(c.name)) {
                return fail("screenshot needs a name of letters, digits, '-', '_' or '.'");
            }
        } else if (it->second.numbers == 1) {
            if (!ReadNumber(in, c.value)) return fail(word + " needs one number");
            if (c.kind == Kind::Wait && c.value < 0) return fail("wait needs seconds of 0 or more");
        } else if (it->second.numbers == 2) {
            if (!ReadNumber(in, c.x) || !ReadNumber(in, c.y)) {
                return fail(word + " needs two numbers: X Y in design pixels");
            }
        }
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' after " + word);
        result.commands.push_back(c);
    }
    return result;
}

ScriptPlayer::ParseResult ScriptPlayer::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {{}, path + ": cannot read the script"};
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

Vec3 ScriptPlayer::DesignToScreen(const Camera& camera, float x, float y) {
    // The design point (568, 320) becomes the world origin, 100 pixels make one unit and y flips
    // to point up: (668, 220) gives (1, 1).
    Vec3 world{(x - 568.f) / 100.f, (320.f - y) / 100.f, 0};
    return camera.WorldToScreen(world);
}

void ScriptPlayer::BeforeStep(Engine& engine) {
    Input& input = engine.input();
    // Comes before the wait check and the next commands, so a click is held for exactly one step.
    if (releasePending_) {
        input.PointerUp(releaseAt_.x, releaseAt_.y);
        releasePending_ = false;
    }
    // A wait of 3 steps counts down to 2, 1 and 0 on the following calls, and the call that
    // reaches 0 goes on to the next command, after 3 engine steps.
    if (waitSteps_ > 0 && --waitSteps_ > 0) return;
    // Reached only once the hold has run out; a hold of 0 steps is let go on the next call.
    if (heldAction_) {
        input.ActionUp(*heldAction_);
        heldAction_.reset();
    }
    // Commands that take no time, such as down and move, go out together before the same step; a
    // click, or a wait or hold of at least one step, ends the batch.
    while (next_ < commands_.size() && waitSteps_ == 0 && !releasePending_) {
        const Command& c = commands_[next_++];
        Vec3 at = DesignToScreen(engine.camera(), c.x, c.y);
        switch (c.kind) {
            case Kind::Wait:
                waitSteps_ = GameTime::StepsFor(c.value);
                break;
            case Kind::Down:
                input.PointerDown(at.x, at.y);
                break;
            case Kind::Move:
                input.PointerMoved(at.x, at.y);
                break;
            case Kind::Up:
                input.PointerUp(at.x, at.y);
                break;
            case Kind::Click:
                // The release comes with the next step, so the press is seen on its own.
                input.PointerDown(at.x, at.y);
                releasePending_ = true;
                releaseAt_ = at;
                break;
            case Kind::Back:
                input.BackPressed();
                break;
            case Kind::Wheel:
                input.Wheel(c.value);
                break;
            case Kind::Key:
                // Held through a wait of its own, so a long hold turns the launcher faster.
                input.ActionDown(c.action);
                heldAction_ = c.action;
                waitSteps_ = GameTime::StepsFor(c.value);
                break;
            case Kind::Screenshot:
                if (onScreenshot) onScreenshot(c.name);
                break;
        }
    }
}
