/*
 * Turns the "boss" part of a level's JSON into a BossSection. Faults are reported to the
 * JsonFieldReader with the path of the field, and reading goes on where it can, so one run can
 * list several of them. The order is fixed by what depends on what: bosses come first, then the
 * pickups and obstacles that need to know their fights and shot speed, then the distances that
 * gunners borrow from spawners. Bosses themselves take two passes, body and motion first, shots
 * second. After an error the returned section may be only partly filled.
 */
#include "chain/level/BossSectionReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "chain/level/FiringReader.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelLoader.h"
#include "chain/level/ObstacleReader.h"
#include "chain/level/PlayField.h"
#include "chain/level/SectionFields.h"
#include "platform/json/JsonFieldReader.h"

namespace {

using Json = nlohmann::json;

// Parts of a boss level that later work brings; until then a file that uses them is refused,
// so nothing a content maker writes is silently ignored.

constexpr float kMaxMotionSpeed = 10;
// The upper limit for both rest and restAfterShot.
constexpr float kMaxRest = 30;
constexpr int kMaxShotsPerVisit = 20;
// Waypoints closer than this are one point: the body would never be seen to move.
constexpr double kWaypointGap = 0.2;

// Projects p onto the line through a and b, using x and y, and measures to the nearest point of
// the segment. With a (0, 0), b (4, 0) and p (1, 1), t is 4 / 16 = 0.25, the nearest point is (1,
// 0) and the distance is 1.
float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // When a and b coincide len2 is 0; t then stays 0, which avoids dividing by zero and measures
    // to a.
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    // Keeps the nearest point between the ends. For p (6, 0) and a segment from (0, 0) to (4, 0),
    // t would be 1.5; held at 1 it gives the distance to b, which is 2.
    t = std::clamp(t, 0.f, 1.f);
    return Vec3::Distance(p, a + ab * t);
}

// Compares x and y only, with a tolerance: the squared distance must stay under 1e-10, so points
// less than about 0.00001 apart count as one. Exact equality could fail on rounding alone.
bool SamePoint(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

std::string PointText(Vec3 p) {
    // Rounds to three decimals so that float noise stays out of messages: 1.23456 becomes 1234.56,
    // then 1235, then 1.235.
    auto text = [](float v) { return JsonFieldReader::Number(std::round(v * 1000.0) / 1000.0); };
    return "[" + text(p.x) + ", " + text(p.y) + "]";
}

// Holds the state shared by the steps of one read. The level's launcher position and paths must be
// filled in beforehand, because the placement checks measure against them.
class Reader {
public:
    Reader(JsonFieldReader& in, const LevelDefinition& level) : in_(in), level_(level) {}

    BossSection Read(const Json& section) {
        BossSection s;
        const std::string path = "boss";
        if (!section.is_object()) {
            in_.Error(path, "an object with the level's bosses", section);
            return s;
        }
        in_.OnlyKeys(section, path,
                     {"bosses", "spawners", "blinkingObstacles", "holeIndicator", "thunderPickups",
                      "markers"});
        // Must run before the two steps below: ReadPickups looks through the fights for a thunder
        // boss, and the shot speed is taken from the bosses' appearances.
        ReadBosses(section, path, s.bosses);
        ReadPickups(section, path, s);
        // Stays 0 when no boss has an arms appearance. If several have one, the last wins, but
        // ReadBosses has already reported that as an error.
        float shotSpeed = 0;
        for (const BossSpec& boss : s.bosses) {
            if (boss.appearance && boss.appearance->kind == BossAppearanceKind::Arms) {
                shotSpeed = boss.appearance->speed;
            }
        }
        ObstacleReader::Read(in_, section, level_, shotSpeed, s);
        // Has to follow the obstacle reading, since it searches the section's spawners.
        LendSpawnerDistances(s);
        ReadMarkers(section, path, s);
        return s;
    }

private:
    // Gunners that fire with the obstacles take their wait from the spawner of that kind.
    void LendSpawnerDistances(BossSection& s) {
        for (size_t b = 0; b < s.bosses.size(); ++b) {
            for (size_t i = 0; i < s.bosses[b].firing.size(); ++i) {
                FiringSpec& f = s.bosses[b].firing[i];
                const char* kind = FiringReader::SpawnerFor(f.kind);
                // A null name means this routine does not borrow its distance from a spawner.
                if (!kind) continue;
                const std::string path = JsonFieldReader::Index(
                    JsonFieldReader::Join(JsonFieldReader::Index("boss.bosses", b), "firing"), i);
                const std::string routine = kFiringNames[static_cast<size_t>(f.kind)];
                // The two sides are matched by the text of the kind's name. The first spawner of
                // that kind is the one used, even if a later one has a distance and it has none.
                auto spawner =
                    std::find_if(s.spawners.begin(), s.spawners.end(), [&](const SpawnerSpec& sp) {
                        return std::string(kind) == kSpawnerKindNames[static_cast<size_t>(sp.kind)];
                    });
                // A spawner without a distance is as useless here as a missing one, so both get
                // the same message.
                if (spawner == s.spawners.end() || !spawner->distance) {
                    in_.Error(JsonFieldReader::Join(path, "routine"),
                              "a " + std::string(kind) + " spawner with a distance for " + routine);
                    continue;
                }
                f.distance = *spawner->distance;
                // The length of a cycle can be judged only now, once the borrowed distance is in
                // place. The error goes to the gunner's routine, although the number that causes
                // it stands on the spawner.
                if (FiringReader::ShortestCycle(f) < FiringReader::kShortestCycle) {
                    in_.Error(JsonFieldReader::Join(path, "routine"),
                              "a " + std::string(kind) +
                                  " spawner's distance that makes one cycle of " + routine +
                                  " last at least 0.5 s");
                }
            }
        }
    }

    // Works in two passes over the same list. The first reads each body, appearance and motion;
    // the second reads the shots, which may need a speed that a later boss brings.
    void ReadBosses(const Json& section, const std::string& parent, std::vector<BossSpec>& out) {
        const std::string path = JsonFieldReader::Join(parent, "bosses");
        auto it = section.find("bosses");
        if (it == section.end()) return in_.Error(path, "a list of 1 or 3 bosses (required field)");
        if (!it->is_array() || (it->size() != 1 && it->size() != 3)) {
            return in_.Error(path, "a list of 1 boss, or 3 for a sequence", *it);
        }
        for (size_t i = 0; i < it->size(); ++i) {
            // One spec is added for each entry, even for one that is not an object. The second
            // pass relies on this, pairing out[i] with entry i of the JSON.
            out.push_back(ReadBoss((*it)[i], JsonFieldReader::Index(path, i), i));
        }
        const bool sequence = out.size() == 3;
        int arms = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const std::string at = JsonFieldReader::Index(path, i);
            // The number of bosses and the sort of fight must agree. Three bosses with "contact"
            // give three errors, one for each, and a single boss with "sequenceContact" gives one.
            if (sequence != IsSequenceFight(out[i].fight)) {
                in_.Error(JsonFieldReader::Join(at, "fight"),
                          sequence ? "a sequence fight (sequenceContact or sequenceBlackGroups) "
                                     "for each of three bosses"
                                   : "a single fight for one boss; three bosses for a sequence",
                          kBossFightNames[static_cast<size_t>(out[i].fight)]);
            }
            if (out[i].appearance && out[i].appearance->kind == BossAppearanceKind::Arms) ++arms;
        }
        if (arms > 1) in_.Error(path, "at most one arms appearance per level");
        // Firing comes last: its shots may fly at the speed any boss's arms appearance brings.
        float shotSpeed = 0;
        for (const BossSpec& boss : out) {
            if (boss.appearance && boss.appearance->kind == BossAppearanceKind::Arms) {
                shotSpeed = boss.appearance->speed;
            }
        }
        for (size_t i = 0; i < out.size(); ++i) {
            const Json& b = (*it)[i];
            // ReadBoss has already reported such an entry, and the key lookups below need an
            // object.
            if (!b.is_object()) continue;
            const std::string at = JsonFieldReader::Index(path, i);
            // A motion is set only if the key was present, so the lookup in the next line finds
            // it. That matters because operator[] on a const nlohmann value must not be given a
            // missing key.
            if (out[i].motion) {
                ReadMotionShots(b["motion"], JsonFieldReader::Join(at, "motion"), *out[i].motion,
                                shotSpeed);
            }
            if (!b.contains("firing")) continue;
            out[i].firing = FiringReader::Read(in_, b["firing"],
                                               JsonFieldReader::Join(at, "firing"), shotSpeed);
        }
    }

    // Fills everything except the shots and the firing list, which ReadBosses adds later. A wrong
    // field is reported and the rest are still read, so the caller gets a spec in every case.
    BossSpec ReadBoss(const Json& b, const std::string& path, size_t index) {
        BossSpec boss;
        if (!b.is_object()) {
            in_.Error(path, "an object", b);
            return boss;
        }
        in_.OnlyKeys(
            b, path,
            {"fight", "lives", "look", "at", "radius", "spin", "appearance", "motion", "firing"});
        SectionFields::ReadName(in_, b, "fight", path, kBossFightNames, boss.fight);
        in_.Int(b, "lives", path, boss.lives, {1, BossSectionReader::kMaxLives}, true);
        if (in_.Text(b, "look", path, boss.look, true) &&
            std::find(kBossLookNames.begin(), kBossLookNames.end(), boss.look) ==
                kBossLookNames.end()) {
            in_.Error(JsonFieldReader::Join(path, "look"),
                      "one of golem, frost, voidEye, stormBeetle, mech", b["look"]);
        }
        in_.Float(b, "radius", path, boss.radius, {0.3, 1.5});
        ReadBool(b, "spin", path, boss.spin);
        const std::string atPath = JsonFieldReader::Join(path, "at");
        const bool moves = b.contains("motion");
        // True only once "at" has been read as a point. It decides whether the motion must agree
        // with that point or supply it.
        bool placed = false;
        if (!b.contains("at")) {
            // A moving boss may say where it stands by its motion's start alone.
            if (!moves || !b["motion"].is_object() || !b["motion"].contains("start")) {
                in_.Error(atPath, "the body's point [x, y] (required field)");
            }
        } else if (ReadPoint(b["at"], atPath, boss.at)) {
            CheckPlace(boss.at, boss.radius, atPath, b["at"]);
            placed = true;
        }
        if (moves) {
            const std::string mp = JsonFieldReader::Join(path, "motion");
            // The motion gets the JSON of "at" only if it could be read; null tells it that its
            // own start has to place the body. The radius must already be read, because the
            // motion's clearance checks use it.
            boss.motion = ReadMotion(b["motion"], mp, boss, placed ? &b["at"] : nullptr,
                                     IsSequenceFight(boss.fight));
            // Without a usable "at" the body stands where its motion starts. If the motion gave no
            // start either, this copies the default point, and an error has been reported by then.
            if (boss.motion && !placed) boss.at = boss.motion->start;
        }
        if (b.contains("appearance")) {
            const std::string ap = JsonFieldReader::Join(path, "appearance");
            // In a sequence only the first boss, index 0, may have an appearance.
            if (index > 0 && IsSequenceFight(boss.fight)) {
                in_.Error(ap,
                          "no appearance on bosses 2 and 3 of a sequence, which the "
                          "sequence brings on",
                          b["appearance"]);
            } else {
                boss.appearance = ReadAppearance(b["appearance"], ap);
            }
        }
        return boss;
    }

    // Gives nothing if the value is no object or its kind can't be read, since which other fields
    // are allowed depends on the kind. Other faults are reported and the spec is still returned.
    std::optional<BossAppearanceSpec> ReadAppearance(const Json& a, const std::string& path) {
        BossAppearanceSpec out;
        if (!a.is_object()) {
            in_.Error(path, "an object", a);
            return std::nullopt;
        }
        in_.OnlyKeys(a, path, {"kind", "timeL", "timeHide", "speed"});
        if (!SectionFields::ReadName(in_, a, "kind", path, kBossAppearanceNames, out.kind))
            return std::nullopt;
        const double longest = BossSectionReader::kMaxAppearanceTime;
        in_.Float(a, "timeL", path, out.timeL, {0, longest});
        const bool gated = out.kind == BossAppearanceKind::RubyGated;
        const bool arms = out.kind == BossAppearanceKind::Arms;
        // A field that belongs to one kind is required there and refused elsewhere, so a misplaced
        // timeHide or speed is reported instead of being dropped.
        if (gated) {
            in_.Float(a, "timeHide", path, out.timeHide, {0, longest}, true);
        } else if (a.contains("timeHide")) {
            in_.Error(JsonFieldReader::Join(path, "timeHide"), "no timeHide except on rubyGated",
                      a["timeHide"]);
        }
        if (arms) {
            // The range includes 0, so a speed of exactly 0 passes it and needs the extra test.
            if (in_.Float(a, "speed", path, out.speed, {0, BossSectionReader::kMaxShotSpeed},
                          true) &&
                out.speed <= 0) {
                in_.Error(JsonFieldReader::Join(path, "speed"), "a speed above 0", a["speed"]);
            }
        } else if (a.contains("speed")) {
            in_.Error(JsonFieldReader::Join(path, "speed"), "no speed except on arms", a["speed"]);
        }
        return out;
    }

    // Returns true only when the key holds a boolean. A missing key is no error and leaves out at
    // its default.
    bool ReadBool(const Json& obj, const char* key, const std::string& path, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (!it->is_boolean()) {
            in_.Error(JsonFieldReader::Join(path, key), "true or false", *it);
            return false;
        }
        out = it->get<bool>();
        return true;
    }

    // Refuses `key` on kinds that have no use for it, so it is never silently ignored.
    void Refuse(const Json& m, const char* key, const std::string& path, const char* kindName) {
        if (m.contains(key)) {
            in_.Error(JsonFieldReader::Join(path, key),
                      "no " + std::string(key) + " on a " + kindName + " motion", m[key]);
        }
    }

    // The at pointer is both a flag and a value to show in messages: it is null unless the boss's
    // own point was read. Nothing is returned only when the motion is no object or its kind is
    // unreadable. After other faults the spec still comes back, so ReadBosses can go on to check
    // its shots.
    std::optional<BossMotionSpec> ReadMotion(const Json& m, const std::string& path,
                                             const BossSpec& boss, const Json* at, bool sequence) {
        const bool placed = at != nullptr;
        BossMotionSpec out;
        if (!m.is_object()) {
            in_.Error(path, "an object", m);
            return std::nullopt;
        }
        in_.OnlyKeys(m, path,
                     {"kind", "waypoints", "start", "speed", "restAfterShot", "variant",
                      "shotsPerVisit", "rest", "shot", "leftShot", "rightShot", "laserShot"});
        if (!SectionFields::ReadName(in_, m, "kind", path, kBossMotionNames, out.kind))
            return std::nullopt;
        const char* kindName = kBossMotionNames[static_cast<size_t>(out.kind)];
        const bool transform = out.kind == BossMotionKind::Transform;
        const bool dropper =
            out.kind == BossMotionKind::Dropper || out.kind == BossMotionKind::FrontDropper;
        // Droppers and the classic transform take exactly two waypoints; every other motion may
        // have two or three.
        bool twoPoints = dropper;
        if (transform) {
            SectionFields::ReadName(in_, m, "variant", path, kTransformVariantNames, out.variant);
            const bool classic = out.variant == TransformVariant::Classic;
            twoPoints = classic;
            in_.Int(m, "shotsPerVisit", path, out.shotsPerVisit, {1, kMaxShotsPerVisit}, true);
            if (classic) {
                Refuse(m, "rest", path, "classic transform");
            } else {
                in_.Float(m, "rest", path, out.rest, {0, kMaxRest}, true);
            }
            if (out.variant == TransformVariant::SequenceAimed && !sequence) {
                in_.Error(JsonFieldReader::Join(path, "variant"),
                          "sequenceAimed only on a boss of a sequence", m["variant"]);
            }
            Refuse(m, "speed", path, kindName);
        } else {
            Refuse(m, "variant", path, kindName);
            Refuse(m, "shotsPerVisit", path, kindName);
            Refuse(m, "rest", path, kindName);
            // Set before the field is read, so a dropper that leaves out its speed keeps 0.5. For
            // the other moving kinds the field is required.
            if (dropper) out.speed = BossMotionSpec::kDropperSpeed;
            // At 0 a patrol never moves and a stopping patrol never arrives to fire.
            if (in_.Float(m, "speed", path, out.speed, {0, kMaxMotionSpeed}, !dropper) &&
                out.speed <= 0) {
                in_.Error(JsonFieldReader::Join(path, "speed"), "a speed above 0", m["speed"]);
            }
        }
        if (dropper) {
            in_.Float(m, "restAfterShot", path, out.restAfterShot, {0, kMaxRest}, true);
        } else {
            Refuse(m, "restAfterShot", path, kindName);
        }
        // Comes before the start is handled, because the last check compares the start with the
        // accepted waypoints.
        ReadWaypoints(m, path, out, boss.radius, twoPoints);
        const std::string startPath = JsonFieldReader::Join(path, "start");
        out.start = boss.at;
        if (m.contains("start")) {
            Vec3 start;
            if (!ReadPoint(m["start"], startPath, start)) return out;
            // When both points are given they must be the same one, or the body would have two
            // places to begin.
            if (placed && !SamePoint(start, boss.at)) {
                in_.Error(startPath, "the boss's at, " + PointText(boss.at), m["start"]);
                return out;
            }
            out.start = start;
            // A point given by "at" was checked in ReadBoss; a start that stands in for it has not
            // been checked yet.
            if (!placed) CheckPlace(start, boss.radius, startPath, m["start"]);
        } else if (!placed) {
            // No usable point came from either field, and ReadBoss has dealt with "at" already, so
            // a waypoint check would compare against a default. Returning here also means that at
            // is not null whenever the check below falls back on it.
            return out;
        }
        // The start must be a waypoint itself, not just lie on the way. With waypoints (0, 0) and
        // (3, 0), a start at (1.5, 0) is refused. The size test skips the check when too few
        // waypoints were accepted to compare with.
        if (out.waypoints.size() >= 2 &&
            std::none_of(out.waypoints.begin(), out.waypoints.end(),
                         [&](Vec3 w) { return SamePoint(w, out.start); })) {
            // Off its waypoints a patrol would never know where to head.
            in_.Error(startPath, "a start on one of the waypoints",
                      m.contains("start") ? m["start"] : *at);
        }
        return out;
    }

    // The templates a moving boss fires, read once the level's shot speed is known.
    void ReadMotionShots(const Json& m, const std::string& path, BossMotionSpec& out,
                         float shotSpeed) {
        // One row for each shot field: its key, the place its spec goes, and whether this motion
        // fires it. The slot is a reference, so a shot that is read lands directly in the motion
        // spec.
        struct Need {
            const char* key;
            std::optional<ShotSpec>& slot;
            bool needed;
        };
        const bool transform = out.kind == BossMotionKind::Transform;
        const bool patrol =
            out.kind == BossMotionKind::Patrol || out.kind == BossMotionKind::LaserPatrol;
        const TransformVariant v = out.variant;
        const bool sides = transform && v == TransformVariant::TwoSided;
        const bool laser = transform && v == TransformVariant::Laser;
        // Patrols fire none of these, twoSided needs both sides' shots, the laser variant needs
        // only laserShot, and all other motions need only "shot". A twoSided transform with a
        // "shot" key therefore gets an error for that key, and further errors if a side is
        // missing.
        const Need needs[] = {
            {"shot", out.shot, !patrol && !sides && !laser},
            {"leftShot", out.leftShot, sides},
            {"rightShot", out.rightShot, sides},
            {"laserShot", out.laserShot, laser},
        };
        // A transform is named by its variant, since that decides which shots it takes; the
        // message then reads "no shot on a twoSided motion".
        const char* kindName = transform ? kTransformVariantNames[static_cast<size_t>(v)]
                                         : kBossMotionNames[static_cast<size_t>(out.kind)];
        for (const Need& n : needs) {
            const std::string p = JsonFieldReader::Join(path, n.key);
            if (!m.contains(n.key)) {
                if (n.needed) in_.Error(p, "the shot it fires (required field)");
            } else if (!n.needed) {
                in_.Error(p, "no " + std::string(n.key) + " on a " + kindName + " motion",
                          m[n.key]);
            } else {
                n.slot = FiringReader::ReadShot(in_, m[n.key], p, shotSpeed);
            }
        }
    }

    // Accepted points are added to the spec as they are read. The first malformed or too close
    // point ends the reading, so after an error the list can be shorter than the one in the file.
    void ReadWaypoints(const Json& m, const std::string& parent, BossMotionSpec& out, float radius,
                       bool twoPoints) {
        const std::string path = JsonFieldReader::Join(parent, "waypoints");
        auto it = m.find("waypoints");
        const char* wanted = twoPoints ? "a list of exactly 2 points" : "a list of 2 or 3 points";
        if (it == m.end()) return in_.Error(path, std::string(wanted) + " (required field)");
        if (!it->is_array() || it->size() < 2 || it->size() > (twoPoints ? 2u : 3u)) {
            return in_.Error(path, wanted, *it);
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string at = JsonFieldReader::Index(path, i);
            Vec3 p;
            if (!ReadPoint((*it)[i], at, p)) return;
            // Compares with every earlier waypoint, not just the previous one, so a third point
            // back on the first is caught too. After (1, 0), a point at (1.1, 0) is refused, being
            // only 0.1 away.
            for (size_t j = 0; j < out.waypoints.size(); ++j) {
                if (Vec3::Distance(p, out.waypoints[j]) < kWaypointGap) {
                    return in_.Error(at,
                                     "a point at least " + JsonFieldReader::Number(kWaypointGap) +
                                         " from waypoint " + std::to_string(j),
                                     (*it)[i]);
                }
            }
            CheckPlace(p, radius, at, (*it)[i]);
            out.waypoints.push_back(p);
        }
        // A transforming boss vanishes and reappears, so only its waypoints matter, and CheckPlace
        // has covered those.
        if (!MovesAlongSegments(out.kind)) return;
        // The body passes every point between its waypoints, the last back to the first.
        const float clearance = radius + LevelLoader::kLauncherClearance;
        const size_t n = out.waypoints.size();
        for (size_t i = 0; i < n; ++i) {
            // Wraps round, so three waypoints give the ways 0 to 1, 1 to 2 and 2 to 0.
            const size_t j = (i + 1) % n;
            // With two waypoints the way back is the same segment, and checking it again would add
            // nothing.
            if (n == 2 && i == 1) break;
            // Both ends can be clear while the way between them is not: from (-3, 0) to (3, 0)
            // with the launcher at (0, 0), each end is 3 away but the body passes right over it.
            if (DistanceToSegment(level_.launcherPosition, out.waypoints[i], out.waypoints[j]) <
                clearance) {
                return in_.Error(path,
                                 "a way from waypoint " + std::to_string(i) + " to " +
                                     std::to_string(j) + " " +
                                     SectionFields::FromLauncher(clearance),
                                 *it);
            }
        }
    }

    // Markers are optional. Their points are not checked against the launcher or the holes, unlike
    // those of bosses and pickups.
    void ReadMarkers(const Json& section, const std::string& parent, BossSection& s) {
        const std::string path = JsonFieldReader::Join(parent, "markers");
        auto it = section.find("markers");
        if (it == section.end()) return;
        if (!it->is_array()) {
            return in_.Error(path, "a list of markers {at, isTarget, number}", *it);
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& p = (*it)[i];
            const std::string at = JsonFieldReader::Index(path, i);
            if (!p.is_object()) {
                in_.Error(at, "an object {at, isTarget, number}", p);
                continue;
            }
            in_.OnlyKeys(p, at, {"at", "isTarget", "number"});
            TargetMarkerSpec marker;
            ReadBool(p, "isTarget", at, marker.isTarget);
            in_.Int(p, "number", at, marker.number, {0, 1000000});
            const std::string atPath = JsonFieldReader::Join(at, "at");
            if (!p.contains("at")) {
                in_.Error(atPath, "the marker's point [x, y] (required field)");
            } else {
                ReadPoint(p["at"], atPath, marker.at);
            }
            s.markers.push_back(marker);
        }
    }

    void ReadPickups(const Json& section, const std::string& parent, BossSection& s) {
        const std::string path = JsonFieldReader::Join(parent, "thunderPickups");
        // Looks at all bosses, so one thunder fight is enough to make the pickups required.
        const bool thunder = std::any_of(s.bosses.begin(), s.bosses.end(), [](const BossSpec& b) {
            return b.fight == BossFightKind::Thunder;
        });
        auto it = section.find("thunderPickups");
        // An empty list counts as a missing one. Either is accepted unless there is a thunder
        // fight.
        if (it == section.end() || (it->is_array() && it->empty())) {
            // Without thunder a thunder boss could never be hit.
            if (thunder) in_.Error(path, "at least one thunder pickup for a thunder fight");
            return;
        }
        if (!it->is_array()) return in_.Error(path, "a list of pickups {at, respawn}", *it);
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& p = (*it)[i];
            const std::string at = JsonFieldReader::Index(path, i);
            if (!p.is_object()) {
                in_.Error(at, "an object {at, respawn}", p);
                continue;
            }
            in_.OnlyKeys(p, at, {"at", "respawn"});
            ThunderPickupSpec pickup;
            in_.Float(p, "respawn", at, pickup.respawn, {1, 60});
            const std::string atPath = JsonFieldReader::Join(at, "at");
            if (!p.contains("at")) {
                in_.Error(atPath, "the pickup's point [x, y] (required field)");
            } else if (ReadPoint(p["at"], atPath, pickup.at)) {
                CheckPlace(pickup.at, BossSectionReader::kPickupRadius, atPath, p["at"]);
            }
            // Added even if its point was missing or wrong; the error has been reported and the
            // entry keeps its defaults.
            s.thunderPickups.push_back(pickup);
        }
    }

    bool ReadPoint(const Json& value, const std::string& path, Vec3& out) {
        return SectionFields::ReadPoint(in_, value, path, out);
    }

    // A body over the launcher would swallow every shot, and one over a hole hides it.
    void CheckPlace(Vec3 p, float radius, const std::string& path, const Json& value) {
        const float clearance = radius + LevelLoader::kLauncherClearance;
        if (Vec3::Distance(p, level_.launcherPosition) < clearance) {
            in_.Error(path, "a point " + SectionFields::FromLauncher(clearance), value);
        }
        // A path's last point is its hole. An empty path has none, and back() must not be called
        // on it.
        for (size_t i = 0; i < level_.paths.size(); ++i) {
            if (level_.paths[i].empty()) continue;
            if (Vec3::Distance(p, level_.paths[i].back()) < radius) {
                in_.Error(path,
                          "a point off the holes; it covers the hole of path " + std::to_string(i),
                          value);
            }
        }
    }

    // Both are borrowed, so the field reader and the level must outlive this object.
    JsonFieldReader& in_;
    const LevelDefinition& level_;
};

}  // namespace

// The Reader lives for this one call; what remains afterwards is the returned section and the
// errors gathered in the field reader.
BossSection BossSectionReader::Read(JsonFieldReader& in, const Json& section,
                                    const LevelDefinition& level) {
    return Reader(in, level).Read(section);
}
