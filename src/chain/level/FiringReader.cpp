/*
 * Turns a JSON list of firing routines into FiringSpec values, checking as it goes. Read hands
 * each entry to ReadOne, which finds the routine's kind first, because the kind decides which
 * other keys are required, optional or refused. ReadOne passes each shot to ReadShot, where the
 * shot class plays the same part. Problems go to the JsonFieldReader and reading carries on, so a
 * returned spec may be incomplete and callers must rely on the reported errors. Lengths of time
 * are in seconds.
 */
#include "chain/level/FiringReader.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "chain/level/SectionFields.h"
#include "platform/json/JsonFieldReader.h"

namespace {

using Json = nlohmann::json;
using Kind = FiringKind;

// These classes may leave out "speed" when the level speed passed to ReadShot is above 0.
bool FliesAtLevelSpeed(ShotClass k) {
    return k == ShotClass::Speed || k == ShotClass::Homing || k == ShotClass::CurveRight ||
           k == ShotClass::CurveLeft;
}
// Classes that accept the damping and spread keys; ReadShot refuses those keys on the others.
bool Steers(ShotClass k) {
    return k == ShotClass::SwerveRight || k == ShotClass::SwerveLeft || k == ShotClass::ChainSeeker;
}
// ChainSeeker is also in Steers, but ChainSlider is in neither group above, so a "speed" on it is
// an error.
bool SeeksChain(ShotClass k) {
    return k == ShotClass::ChainSeeker || k == ShotClass::ChainSlider;
}

// Which templates each routine fires.
struct Needs {
    // A false flag means the key is refused, not ignored. `sides` stands for leftShot and
    // rightShot together.
    bool shot = false, sides = false, single = false, burst = false, laser = false;
    bool ownDistance = true;
};
Needs NeedsOf(Kind k) {
    Needs n;
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // kind is added. Without a case, a new kind would have all its shot keys refused.
    switch (k) {
        case Kind::Plain:
        case Kind::MainBarrel:
        case Kind::Minion:
        case Kind::MinionCentre:
        case Kind::Aimed:
            n.shot = true;
            break;
        case Kind::WithPopUps:
        case Kind::WithSliders:
        case Kind::WithRisers:
        case Kind::Sprite:
            n.shot = true;
            n.ownDistance = false;
            break;
        case Kind::TwoSided:
            n.sides = n.single = true;
            break;
        case Kind::Burst:
            n.burst = true;
            break;
        case Kind::LaserOnly:
            n.laser = true;
            break;
        case Kind::LaserSideVolley:
        case Kind::LaserTopVolley:
        case Kind::LaserWideVolley:
            n.sides = n.laser = true;
            break;
    }
    return n;
}

}  // namespace

// The null result matters to ReadOne too: routines without a spawner are the ones whose cycle
// length it checks.
const char* FiringReader::SpawnerFor(Kind k) {
    switch (k) {
        case Kind::WithPopUps:
            return "popUp";
        case Kind::WithSliders:
            return "sliding";
        case Kind::WithRisers:
            return "rising";
        default:
            return nullptr;
    }
}

namespace {

// Reads one routine. A value that is not an object, or has no usable routine name, gives back the
// spec early, since no later check makes sense without a kind.
FiringSpec ReadOne(JsonFieldReader& in, const Json& f, const std::string& path, float levelSpeed) {
    FiringSpec out;
    if (!f.is_object()) {
        in.Error(path, "an object", f);
        return out;
    }
    in.OnlyKeys(f, path,
                {"routine", "gun", "distance", "maxcount", "burstGaps", "shot", "leftShot",
                 "rightShot", "singleShot", "burstShots", "laserShot"});
    if (!SectionFields::ReadName(in, f, "routine", path, kFiringNames, out.kind)) return out;
    const Needs needs = NeedsOf(out.kind);
    // Indexing by the enum value needs kFiringNames to keep the order of FiringKind.
    const std::string name = kFiringNames[static_cast<size_t>(out.kind)];
    if (f.contains("gun")) {
        const std::string gunPath = JsonFieldReader::Join(path, "gun");
        if (in.Point(f["gun"], gunPath, out.gun)) {
            // The limit holds for each axis on its own, not for the length: [2, 2] passes although
            // it is about 2.83 from the body.
            if (std::fabs(out.gun.x) > FiringReader::kMaxGunOffset ||
                std::fabs(out.gun.y) > FiringReader::kMaxGunOffset) {
                in.Error(gunPath, "an offset [dx, dy] from the body, each within -2..2", f["gun"]);
            }
            // Point can also fill a z, as the spreads in ReadShot use it, so the gun's offset is
            // flattened here.
            out.gun.z = 0;
        }
    }
    if (needs.ownDistance) {
        in.Float(f, "distance", path, out.distance, {0, FiringReader::kMaxDistance}, true);
    } else if (f.contains("distance")) {
        in.Error(JsonFieldReader::Join(path, "distance"), "no distance for " + name, f["distance"]);
    }
    if (IsLaserFiring(out.kind)) {
        in.Int(f, "maxcount", path, out.maxcount, {0, FiringReader::kMaxCount});
    } else if (f.contains("maxcount")) {
        in.Error(JsonFieldReader::Join(path, "maxcount"), "no maxcount except on laser routines",
                 f["maxcount"]);
    }
    // Handles one shot key in three ways: refused when the routine has no use for it, reported
    // when needed but absent, otherwise read. `into` stays empty in the first two cases.
    auto shot = [&](const char* key, bool needed, std::optional<ShotSpec>& into) {
        const std::string at = JsonFieldReader::Join(path, key);
        if (!needed) {
            if (f.contains(key)) in.Error(at, "no " + std::string(key) + " for " + name, f[key]);
            return;
        }
        if (!f.contains(key)) {
            return in.Error(at, "a " + std::string(key) + " for " + name + " (required field)");
        }
        into = FiringReader::ReadShot(in, f[key], at, levelSpeed);
    };
    shot("shot", needs.shot, out.shot);
    shot("leftShot", needs.sides, out.leftShot);
    shot("rightShot", needs.sides, out.rightShot);
    shot("singleShot", needs.single, out.singleShot);
    shot("laserShot", needs.laser, out.laserShot);
    const std::string burstPath = JsonFieldReader::Join(path, "burstShots");
    const std::string gapsPath = JsonFieldReader::Join(path, "burstGaps");
    if (needs.burst) {
        auto shots = f.find("burstShots");
        // The test for a missing key must come first, as the end iterator can't be dereferenced.
        // The error then gets a null Json in place of the value.
        if (shots == f.end() || !shots->is_array() || shots->size() != 3) {
            in.Error(burstPath, "a list of 3 shots for burst", shots == f.end() ? Json() : *shots);
        } else {
            for (size_t i = 0; i < 3; ++i) {
                out.burstShots.push_back(FiringReader::ReadShot(
                    in, (*shots)[i], JsonFieldReader::Index(burstPath, i), levelSpeed));
            }
        }
        auto gaps = f.find("burstGaps");
        bool good = gaps != f.end() && gaps->is_array() && gaps->size() == 3;
        // Stops at the first bad gap: with [1, 11, 2] the 1 is stored, 11 fails the 0..10 range
        // and the 2 is not looked at. The number test comes before get, which throws on other
        // types.
        for (size_t i = 0; good && i < 3; ++i) {
            const Json& g = (*gaps)[i];
            good =
                g.is_number() && g.get<double>() >= 0 && g.get<double>() <= FiringReader::kMaxGap;
            if (good) out.burstGaps[i] = g.get<float>();
        }
        if (!good) {
            in.Error(gapsPath, "3 numbers of seconds, each 0..10",
                     gaps == f.end() ? Json() : *gaps);
        }
    } else {
        if (f.contains("burstShots")) {
            in.Error(burstPath, "no burstShots for " + name, f["burstShots"]);
        }
        if (f.contains("burstGaps")) in.Error(gapsPath, "no burstGaps for " + name, f["burstGaps"]);
    }
    // A distance within its own range can still make a routine too quick: Minion at 0.2 lasts 2 *
    // 0.2 = 0.4 s and is reported, while Plain at 0 lasts 0.5 s.
    if (!FiringReader::SpawnerFor(out.kind) &&
        FiringReader::ShortestCycle(out) < FiringReader::kShortestCycle) {
        in.Error(JsonFieldReader::Join(path, "distance"),
                 "a distance that makes one cycle of " + name + " last at least 0.5 s",
                 f.contains("distance") ? f["distance"] : Json());
    }
    return out;
}

}  // namespace

// Reads one shot. levelSpeed is not copied into the result; it only decides whether a missing
// "speed" is acceptable.
ShotSpec FiringReader::ReadShot(JsonFieldReader& in, const Json& s, const std::string& path,
                                float levelSpeed) {
    ShotSpec out;
    if (!s.is_object()) {
        in.Error(path, "a shot {class, tag}", s);
        return out;
    }
    in.OnlyKeys(
        s, path,
        {"class", "tag", "speed", "dampingStart", "dampingSpeed", "spreadMin", "spreadMax"});
    if (!SectionFields::ReadName(in, s, "class", path, kShotClassNames, out.kind)) return out;
    const std::string name = kShotClassNames[static_cast<size_t>(out.kind)];
    if (in.Text(s, "tag", path, out.tag, true) &&
        std::find(kShotTagNames.begin(), kShotTagNames.end(), out.tag) == kShotTagNames.end()) {
        in.Error(JsonFieldReader::Join(path, "tag"), SectionFields::OneOf(kShotTagNames), s["tag"]);
    }
    if (SeeksChain(out.kind) && out.tag != "Bullet") {
        // They exist to ice the chain ball they reach.
        in.Error(JsonFieldReader::Join(path, "tag"), "the tag Bullet for " + name, s["tag"]);
    }
    const std::string speedPath = JsonFieldReader::Join(path, "speed");
    if (FliesAtLevelSpeed(out.kind) || Steers(out.kind)) {
        // The range given to Float includes 0, so a speed of exactly 0 is refused separately.
        if (in.Float(s, "speed", path, out.speed, {0, kMaxShotSpeed}) && out.speed <= 0) {
            in.Error(speedPath, "a speed above 0", s["speed"]);
        }
        if (FliesAtLevelSpeed(out.kind) && !s.contains("speed") && levelSpeed <= 0) {
            in.Error(speedPath, "a speed for " + name + ", since no arms appearance gives one");
        }
    } else if (s.contains("speed")) {
        in.Error(speedPath, "no speed for " + name + ", which keeps its own", s["speed"]);
    }
    if (Steers(out.kind)) {
        in.Float(s, "dampingStart", path, out.dampingStart, {0, 50});
        in.Float(s, "dampingSpeed", path, out.dampingSpeed, {0, 50});
        auto spread = [&](const char* key, Vec3& into) {
            if (!s.contains(key)) return;
            const std::string at = JsonFieldReader::Join(path, key);
            // The range is checked only once Point has succeeded, so a malformed point isn't
            // judged by its leftover coordinates.
            if (in.Point(s[key], at, into) &&
                (std::fabs(into.x) > 1000 || std::fabs(into.y) > 1000 ||
                 std::fabs(into.z) > 1000)) {
                in.Error(at, "a point [x, y, z] each within -1000..1000", s[key]);
            }
        };
        spread("spreadMin", out.spreadMin);
        spread("spreadMax", out.spreadMax);
        if (out.spreadMin.x > out.spreadMax.x || out.spreadMin.y > out.spreadMax.y ||
            out.spreadMin.z > out.spreadMax.z) {
            in.Error(JsonFieldReader::Join(path, "spreadMax"),
                     "a spreadMax at least spreadMin on every axis", s["spreadMax"]);
        }
    } else {
        // Each steering key on a shot that doesn't steer gets its own error, so a level file can't
        // carry settings without effect.
        for (const char* key : {"dampingStart", "dampingSpeed", "spreadMin", "spreadMax"}) {
            if (s.contains(key)) {
                in.Error(JsonFieldReader::Join(path, key),
                         "no " + std::string(key) + " for " + name + ", which does not steer",
                         s[key]);
            }
        }
    }
    return out;
}

// Gives the least time one round of the routine takes, from `distance` and, for Burst, the gaps.
// ReadOne calls it after reading both.
float FiringReader::ShortestCycle(const FiringSpec& f) {
    const float d = f.distance;
    switch (f.kind) {
        case Kind::Plain:
        case Kind::Aimed:
            return 0.5f + d;
        case Kind::MainBarrel:
            return 0.4f + 2 * d;
        case Kind::WithPopUps:
        case Kind::WithSliders:
        case Kind::WithRisers:
            return 0.4f + d;
        case Kind::Minion:
        case Kind::MinionCentre:
            return 2 * d;
        case Kind::Sprite:
            // Sprite refuses a distance, so its cycle is a constant.
            return 11;
        case Kind::TwoSided:
            return 1 + d;
        case Kind::Burst:
            // With distance 1 and gaps 0.5, 0.5 and 1 this gives 2 + 2 = 4 s.
            return 2 * d + f.burstGaps[0] + f.burstGaps[1] + f.burstGaps[2];
        case Kind::LaserOnly:
        case Kind::LaserSideVolley:
            return 1.5f + 2 * d;
        case Kind::LaserTopVolley:
            return 0.7f + 2 * d;
        case Kind::LaserWideVolley:
            return 1.0f + 2 * d;
    }
    return 0;
}

// Returns one spec per list entry, in list order and including entries with errors, or an empty
// list when the value is not an array.
std::vector<FiringSpec> FiringReader::Read(JsonFieldReader& in, const Json& list,
                                           const std::string& path, float levelSpeed) {
    std::vector<FiringSpec> out;
    if (!list.is_array()) {
        in.Error(path, "a list of firing routines", list);
        return out;
    }
    int lasers = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        out.push_back(ReadOne(in, list[i], JsonFieldReader::Index(path, i), levelSpeed));
        // Counted over the whole list, so three lasers still give a single error, placed on the
        // list rather than on an entry.
        if (IsLaserFiring(out.back().kind)) ++lasers;
    }
    // A boss has one patrol for its laser to stop.
    if (lasers > 1) in.Error(path, "at most one laser routine per boss", list);
    return out;
}
