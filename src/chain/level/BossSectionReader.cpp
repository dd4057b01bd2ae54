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
#include "platform/json/JsonFieldReader.h"

namespace {

using Json = nlohmann::json;

// Parts of a boss level that later work brings; until then a file that uses them is refused,
// so nothing a content maker writes is silently ignored.
constexpr const char* kLaterSectionKeys[] = {"markers"};
constexpr const char* kLaterBossKeys[] = {"motion", "spin"};

template <size_t N>
std::string OneOf(const std::array<const char*, N>& names) {
    std::string s = "one of ";
    for (size_t i = 0; i < N; ++i) {
        s += (i ? ", " : "") + std::string(names[i]);
    }
    return s;
}

template <class Enum, size_t N>
bool ReadName(JsonFieldReader& in, const Json& obj, const char* key, const std::string& path,
              const std::array<const char*, N>& names, Enum& out) {
    std::string name;
    if (!in.Text(obj, key, path, name, true)) return false;
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<Enum>(i);
            return true;
        }
    }
    in.Error(JsonFieldReader::Join(path, key), OneOf(names), obj[key]);
    return false;
}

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
        for (const char* key : kLaterSectionKeys) {
            RejectLater(section, key, path);
        }
        ReadBosses(section, path, s.bosses);
        ReadPickups(section, path, s);
        ObstacleReader::Read(in_, section, level_, s);
        LendSpawnerDistances(s);
        return s;
    }

private:
    // Gunners that fire with the obstacles take their wait from the spawner of that kind.
    void LendSpawnerDistances(BossSection& s) {
        for (size_t b = 0; b < s.bosses.size(); ++b) {
            for (size_t i = 0; i < s.bosses[b].firing.size(); ++i) {
                FiringSpec& f = s.bosses[b].firing[i];
                const char* kind = FiringReader::SpawnerFor(f.kind);
                if (!kind) continue;
                const std::string path = JsonFieldReader::Index(
                    JsonFieldReader::Join(JsonFieldReader::Index("boss.bosses", b), "firing"), i);
                const std::string routine = kFiringNames[static_cast<size_t>(f.kind)];
                auto spawner =
                    std::find_if(s.spawners.begin(), s.spawners.end(), [&](const SpawnerSpec& sp) {
                        return std::string(kind) == kSpawnerKindNames[static_cast<size_t>(sp.kind)];
                    });
                if (spawner == s.spawners.end() || !spawner->distance) {
                    in_.Error(JsonFieldReader::Join(path, "routine"),
                              "a " + std::string(kind) + " spawner with a distance for " + routine);
                    continue;
                }
                f.distance = *spawner->distance;
                if (FiringReader::ShortestCycle(f) < FiringReader::kShortestCycle) {
                    in_.Error(JsonFieldReader::Join(path, "routine"),
                              "a " + std::string(kind) +
                                  " spawner's distance that makes one cycle of " + routine +
                                  " last at least 0.5 s");
                }
            }
        }
    }

    void RejectLater(const Json& obj, const char* key, const std::string& path) {
        if (obj.contains(key)) {
            in_.Error(JsonFieldReader::Join(path, key),
                      "no " + std::string(key) + " (not supported yet)", obj[key]);
        }
    }

    void ReadBosses(const Json& section, const std::string& parent, std::vector<BossSpec>& out) {
        const std::string path = JsonFieldReader::Join(parent, "bosses");
        auto it = section.find("bosses");
        if (it == section.end()) return in_.Error(path, "a list of 1 or 3 bosses (required field)");
        if (!it->is_array() || (it->size() != 1 && it->size() != 3)) {
            return in_.Error(path, "a list of 1 boss, or 3 for a sequence", *it);
        }
        for (size_t i = 0; i < it->size(); ++i) {
            out.push_back(ReadBoss((*it)[i], JsonFieldReader::Index(path, i), i));
        }
        const bool sequence = out.size() == 3;
        int arms = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const std::string at = JsonFieldReader::Index(path, i);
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
            if (!b.is_object() || !b.contains("firing")) continue;
            out[i].firing = FiringReader::Read(
                in_, b["firing"], JsonFieldReader::Join(JsonFieldReader::Index(path, i), "firing"),
                shotSpeed);
        }
    }

    BossSpec ReadBoss(const Json& b, const std::string& path, size_t index) {
        BossSpec boss;
        if (!b.is_object()) {
            in_.Error(path, "an object", b);
            return boss;
        }
        in_.OnlyKeys(
            b, path,
            {"fight", "lives", "look", "at", "radius", "spin", "appearance", "motion", "firing"});
        for (const char* key : kLaterBossKeys) {
            RejectLater(b, key, path);
        }
        ReadName(in_, b, "fight", path, kBossFightNames, boss.fight);
        in_.Int(b, "lives", path, boss.lives, {1, BossSectionReader::kMaxLives}, true);
        if (in_.Text(b, "look", path, boss.look, true) &&
            std::find(kBossLookNames.begin(), kBossLookNames.end(), boss.look) ==
                kBossLookNames.end()) {
            in_.Error(JsonFieldReader::Join(path, "look"),
                      "one of golem, frost, voidEye, stormBeetle, mech", b["look"]);
        }
        in_.Float(b, "radius", path, boss.radius, {0.3, 1.5});
        const std::string atPath = JsonFieldReader::Join(path, "at");
        if (!b.contains("at")) {
            in_.Error(atPath, "the body's point [x, y] (required field)");
        } else if (ReadPoint(b["at"], atPath, boss.at)) {
            CheckPlace(boss.at, boss.radius, atPath, b["at"]);
        }
        if (b.contains("appearance")) {
            const std::string ap = JsonFieldReader::Join(path, "appearance");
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

    std::optional<BossAppearanceSpec> ReadAppearance(const Json& a, const std::string& path) {
        BossAppearanceSpec out;
        if (!a.is_object()) {
            in_.Error(path, "an object", a);
            return std::nullopt;
        }
        in_.OnlyKeys(a, path, {"kind", "timeL", "timeHide", "speed"});
        if (!ReadName(in_, a, "kind", path, kBossAppearanceNames, out.kind)) return std::nullopt;
        const double longest = BossSectionReader::kMaxAppearanceTime;
        in_.Float(a, "timeL", path, out.timeL, {0, longest});
        const bool gated = out.kind == BossAppearanceKind::RubyGated;
        const bool arms = out.kind == BossAppearanceKind::Arms;
        if (gated) {
            in_.Float(a, "timeHide", path, out.timeHide, {0, longest}, true);
        } else if (a.contains("timeHide")) {
            in_.Error(JsonFieldReader::Join(path, "timeHide"), "no timeHide except on rubyGated",
                      a["timeHide"]);
        }
        if (arms) {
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

    void ReadPickups(const Json& section, const std::string& parent, BossSection& s) {
        const std::string path = JsonFieldReader::Join(parent, "thunderPickups");
        const bool thunder = std::any_of(s.bosses.begin(), s.bosses.end(), [](const BossSpec& b) {
            return b.fight == BossFightKind::Thunder;
        });
        auto it = section.find("thunderPickups");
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
            s.thunderPickups.push_back(pickup);
        }
    }

    bool ReadPoint(const Json& value, const std::string& path, Vec3& out) {
        if (!in_.Point(value, path, out)) return false;
        if (!PlayField::Contains(out)) {
            in_.Error(path, "a point inside x -5.68..5.68, y -3.20..3.20", value);
            return false;
        }
        out.z = 0;
        return true;
    }

    // A body over the launcher would swallow every shot, and one over a hole hides it.
    void CheckPlace(Vec3 p, float radius, const std::string& path, const Json& value) {
        const float clearance = radius + LevelLoader::kLauncherClearance;
        if (Vec3::Distance(p, level_.launcherPosition) < clearance) {
            in_.Error(path,
                      "a point at least " +
                          JsonFieldReader::Number(std::round(clearance * 100.0) / 100.0) +
                          " from the launcher",
                      value);
        }
        for (size_t i = 0; i < level_.paths.size(); ++i) {
            if (level_.paths[i].empty()) continue;
            if (Vec3::Distance(p, level_.paths[i].back()) < radius) {
                in_.Error(path,
                          "a point off the holes; it covers the hole of path " + std::to_string(i),
                          value);
            }
        }
    }

    JsonFieldReader& in_;
    const LevelDefinition& level_;
};

}  // namespace

BossSection BossSectionReader::Read(JsonFieldReader& in, const Json& section,
                                    const LevelDefinition& level) {
    return Reader(in, level).Read(section);
}
