/*
 * Turns the "gadgets" JSON object into a GadgetSection, reporting bad values through the shared
 * field reader and carrying on, so one pass can name several problems. Read stores the launcher
 * flag first, because every position later goes through ReadPlace, which consults it. A bomb or
 * clock is built in locals and stored only when all its fields read well, so the section never
 * holds a half-read one. The returned section does not show that errors occurred; they are known
 * only to the field reader.
 */
#include "chain/level/GadgetReader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "chain/level/SectionFields.h"

namespace {
const std::string kSection = "gadgets";

std::string Join(const char* key) {
    return JsonFieldReader::Join(kSection, key);
}
}  // namespace

GadgetSection GadgetReader::Read(const Json& value, bool hasLauncher) {
    checkLauncher_ = hasLauncher;
    GadgetSection g;
    if (!value.is_object()) {
        in_.Error(kSection, "an object of gadgets", value);
        return g;
    }
    in_.OnlyKeys(value, kSection,
                 {"ultimate", "countdownBomb", "clock", "timeBonuses", "rubyBoxes", "iceBomb"});
    Bool(value, "ultimate", kSection, g.ultimate);
    if (auto it = value.find("countdownBomb"); it != value.end()) ReadCountdownBomb(*it, g);
    if (auto it = value.find("clock"); it != value.end()) {
        const std::string path = Join("clock");
        if (!it->is_object()) {
            in_.Error(path, "an object {timed, _winOrLose}", *it);
        } else {
            in_.OnlyKeys(*it, path, {"timed", "_winOrLose"});
            GadgetSection::Clock clock;
            bool ok = in_.Int(*it, "timed", path, clock.timed, {0, kMaxClockSeconds}, true);
            // The call stands to the left of && so that it runs even when "timed" has failed; with
            // ok first, a bad "_winOrLose" would go unreported in that pass.
            ok = Bool(*it, "_winOrLose", path, clock.winsWhenTimeRunsOut) && ok;
            if (ok) g.clock = clock;
        }
    }
    ReadObjects(value, "timeBonuses", kTimeBonusRadius, g.timeBonuses);
    // A bonus adds seconds to the level's clock; without one it would have nothing to add to.
    if (value.contains("timeBonuses") && !value.contains("clock")) {
        // Only the key's presence counts: a malformed clock brings its own error and not this one
        // as well. The bonuses already read stay in g.
        in_.Error(Join("timeBonuses"), "a clock for time bonuses", value["timeBonuses"]);
    }
    ReadObjects(value, "rubyBoxes", kRubyBoxRadius, g.rubyBoxes);
    if (auto it = value.find("iceBomb"); it != value.end()) ReadIceBomb(*it, g);
    return g;
}

void GadgetReader::ReadCountdownBomb(const Json& value, GadgetSection& g) {
    const std::string path = Join("countdownBomb");
    if (!value.is_object()) {
        in_.Error(path, "an object {at, from}", value);
        return;
    }
    in_.OnlyKeys(value, path, {"at", "from"});
    Vec3 at;
    bool ok = true;
    if (auto place = value.find("at"); place == value.end()) {
        in_.Error(JsonFieldReader::Join(path, "at"), "a point [x, y] (required field)");
        ok = false;
    } else {
        ok = ReadPlace(*place, JsonFieldReader::Join(path, "at"), kCountdownBombRadius, at);
    }
    int from = GadgetSection::kDefaultBombStart;
    if (value.contains("from")) {
        ok = in_.Int(value, "from", path, from,
                     {GadgetSection::kMinBombStart, GadgetSection::kMaxBombStart}) &&
             ok;
    }
    // A bad "from" discards the bomb even when its point is good, so the place and the starting
    // number are written together or not at all.
    if (!ok) return;
    g.countdownBomb = at;
    g.countdownBombHighestStart = from;
}

void GadgetReader::ReadIceBomb(const Json& value, GadgetSection& g) {
    const std::string path = Join("iceBomb");
    if (!value.is_object()) {
        in_.Error(path, "an object {at, timeL, timeH, blastRadius}", value);
        return;
    }
    in_.OnlyKeys(value, path, {"at", "timeL", "timeH", "blastRadius"});
    GadgetSection::IceBomb bomb;
    bool ok = true;
    if (auto at = value.find("at"); at == value.end()) {
        in_.Error(JsonFieldReader::Join(path, "at"), "a point [x, y] (required field)");
        ok = false;
    } else {
        ok = ReadPlace(*at, JsonFieldReader::Join(path, "at"), kIceBombRadius, bomb.at);
    }
    ok = in_.Float(value, "timeL", path, bomb.delay, {0, kMaxIceBombDelay}, true) && ok;
    ok = in_.Float(value, "timeH", path, bomb.fuse, {kMinFuse, kMaxFuse}, true) && ok;
    // Without the key the radius keeps the struct's 1.5 and the bomb is still accepted.
    if (value.contains("blastRadius")) {
        ok = in_.Float(value, "blastRadius", path, bomb.blastRadius,
                       {kMinBlastRadius, kMaxBlastRadius}) &&
             ok;
    }
    if (ok) g.iceBomb = bomb;
}

// A missing key counts as success and leaves `out` untouched, so the caller's default holds: a
// clock without "_winOrLose" is lost when time runs out.
bool GadgetReader::Bool(const Json& object, const char* key, const std::string& path, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) {
        in_.Error(JsonFieldReader::Join(path, key), "true or false", *it);
        return false;
    }
    out = it->get<bool>();
    return true;
}

// The point must read well before its distance can be measured. For a ruby box the clearance is
// 0.36 + 0.8 = 1.16: a centre 1.1 away is refused, while one exactly at the clearance passes.
bool GadgetReader::ReadPlace(const Json& value, const std::string& path, float radius, Vec3& out) {
    if (!readPoint_(value, path, out)) return false;
    const float clearance = radius + kLauncherMargin;
    if (checkLauncher_ && Vec3::Distance(out, launcher_) < clearance) {
        in_.Error(path, "a point " + SectionFields::FromLauncher(clearance), value);
        return false;
    }
    return true;
}

bool GadgetReader::ReadObject(const Json& value, const std::string& path, float radius, Vec3& out) {
    if (!value.is_object()) {
        in_.Error(path, "an object {at}", value);
        return false;
    }
    in_.OnlyKeys(value, path, {"at"});
    auto at = value.find("at");
    if (at == value.end()) {
        in_.Error(JsonFieldReader::Join(path, "at"), "a point [x, y] (required field)");
        return false;
    }
    return ReadPlace(*at, JsonFieldReader::Join(path, "at"), radius, out);
}

void GadgetReader::ReadObjects(const Json& section, const char* key, float radius,
                               std::vector<Vec3>& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    const std::string path = Join(key);
    // An over-long list is refused whole: 21 entries give one error and no objects.
    if (!it->is_array() || it->size() > kMaxObjects) {
        in_.Error(path, "a list of at most " + std::to_string(kMaxObjects) + " objects {at}", *it);
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        Vec3 at;
        // A bad entry is skipped and the rest are kept, so with entry 1 of 3 bad, `out` holds
        // entries 0 and 2.
        if (ReadObject((*it)[i], JsonFieldReader::Index(path, i), radius, at)) out.push_back(at);
    }
}
