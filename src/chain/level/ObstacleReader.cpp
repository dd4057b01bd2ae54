/*
 * Fills the obstacle parts of a BossSection from its JSON: spawners, blinking obstacles and the
 * hole indicator. Both lists go through ForEachObject, which hands each object entry to a function
 * that reads it and adds it to the output. Problems are reported through the caller's
 * JsonFieldReader and reading goes on, so an entry with faults may still be added and the error
 * list decides whether the result counts. The level's launcher position must be read beforehand,
 * because pop-up points and blinking obstacles are measured against it.
 */
#include "chain/level/ObstacleReader.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "chain/level/FiringReader.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelLoader.h"
#include "chain/level/PlayField.h"
#include "chain/level/SectionFields.h"
#include "platform/json/JsonFieldReader.h"

namespace {

using Json = nlohmann::json;
using ObstacleReader::kLongestDistance;

// Keeps references to the caller's field reader and level, so it must not outlive the call that
// makes it.
class Reader {
public:
    Reader(JsonFieldReader& in, const LevelDefinition& level, float levelShotSpeed)
        : in_(in), level_(level), levelShotSpeed_(levelShotSpeed) {}

    // Works on the boss object itself; "boss" is only the prefix that the field names in messages
    // start with. A section that is absent leaves its part of `out` untouched.
    void Read(const Json& section, BossSection& out) {
        const std::string path = "boss";
        ReadSpawners(section, path, out.spawners);
        ReadBlinkers(section, path, out.blinkingObstacles);
        if (auto it = section.find("holeIndicator"); it != section.end()) {
            if (it->is_boolean()) {
                out.holeIndicator = it->get<bool>();
            } else {
                in_.Error(JsonFieldReader::Join(path, "holeIndicator"), "true or false", *it);
            }
        }
    }

private:
    // A list under `key`, each entry an object; none is fine.
    template <class Each>
    void ForEachObject(const Json& section, const std::string& parent, const char* key,
                       const char* what, Each&& each) {
        auto it = section.find(key);
        if (it == section.end()) return;
        const std::string path = JsonFieldReader::Join(parent, key);
        if (!it->is_array()) return in_.Error(path, std::string("a list of ") + what, *it);
        // An entry that is not an object is reported and skipped, so positions in the output can
        // differ from those in the file. Messages therefore use the file's index passed to `each`.
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string at = JsonFieldReader::Index(path, i);
            if (!(*it)[i].is_object()) {
                in_.Error(at, "an object", (*it)[i]);
                continue;
            }
            each((*it)[i], at);
        }
    }

    void ReadSpawners(const Json& section, const std::string& parent,
                      std::vector<SpawnerSpec>& out) {
        // One flag per kind, indexed by the enum's value and shared by all entries of this list.
        std::array<bool, kSpawnerKindNames.size()> seen{};
        ForEachObject(section, parent, "spawners", "spawners",
                      [&](const Json& s, const std::string& path) {
                          SpawnerSpec setup;
                          // Which fields are allowed depends on the kind, so without a valid one
                          // the rest of the entry cannot be judged.
                          if (!ReadKind(s, path, setup.kind)) return;
                          auto& already = seen[static_cast<size_t>(setup.kind)];
                          if (already) {
                              // A gunner borrows its wait from "the" spawner of a kind.
                              in_.Error(JsonFieldReader::Join(path, "kind"),
                                        "at most one spawner of each kind", s["kind"]);
                              return;
                          }
                          // Set before the other fields are read, so a second spawner of the kind
                          // is refused even when the first turns out faulty.
                          already = true;
                          if (SpawnsSliders(setup.kind)) {
                              ReadSlider(s, path, setup);
                          } else {
                              ReadPopUp(s, path, setup);
                          }
                          // Added even if some fields were reported: the reported error already
                          // keeps the loader from handing out the level.
                          out.push_back(setup);
                      });
    }

    // The position of a name in kSpawnerKindNames becomes the SpawnerKind, so table and enum must
    // keep the same order.
    bool ReadKind(const Json& s, const std::string& path, SpawnerKind& out) {
        std::string name;
        if (!in_.Text(s, "kind", path, name, true)) return false;
        for (size_t i = 0; i < kSpawnerKindNames.size(); ++i) {
            if (name == kSpawnerKindNames[i]) {
                out = static_cast<SpawnerKind>(i);
                return true;
            }
        }
        in_.Error(JsonFieldReader::Join(path, "kind"),
                  "one of slidingWithBombs, sliding, rising, popUp", s["kind"]);
        return false;
    }

    // `hasDistance` says whether this kind may carry a distance. It is optional where allowed and
    // an error where not.
    void ReadTiming(const Json& s, const std::string& path, SpawnerSpec& setup, bool hasDistance) {
        in_.Float(s, "interval", path, setup.interval,
                  {ObstacleReader::kShortestInterval, ObstacleReader::kLongestInterval}, true);
        if (hasDistance) {
            // Read into a local so that setup.distance is set only by a value that passed the
            // range check.
            float d = 0;
            if (s.contains("distance") &&
                in_.Float(s, "distance", path, d, {0, kLongestDistance})) {
                setup.distance = d;
            }
        } else if (s.contains("distance")) {
            in_.Error(JsonFieldReader::Join(path, "distance"),
                      "no distance on a slidingWithBombs spawner, which no gunner fires with",
                      s["distance"]);
        }
    }

    // Reads the kinds whose obstacles travel in a line: Rising along y, the others along x.
    // `until` is the coordinate on that axis where the trip ends.
    void ReadSlider(const Json& s, const std::string& path, SpawnerSpec& setup) {
        in_.OnlyKeys(s, path, {"kind", "at", "interval", "speed", "until", "size", "distance"});
        const bool rising = setup.kind == SpawnerKind::Rising;
        // The default depends on the kind and is set before the file is read, so a missing `until`
        // is still compared with the spawn point below.
        setup.until = setup.kind == SpawnerKind::SlidingWithBombs ? 7.f : 3.5f;
        ReadTiming(s, path, setup, setup.kind != SpawnerKind::SlidingWithBombs);
        in_.Float(s, "speed", path, setup.speed, {0, ObstacleReader::kFastestSlide}, true);
        // Kept for the comparison with `until`, which would mean nothing against a refused point.
        const bool placed = ReadPointField(s, "at", path, "the spawn point [x, y]", setup.at);
        ReadSize(s, path, setup.size);
        const double farthest =
            rising ? ObstacleReader::kFarthestRise : ObstacleReader::kFarthestSlide;
        // A missing `until` counts as good because the default stands in for it.
        const bool limit =
            !s.contains("until") || in_.Float(s, "until", path, setup.until, {-farthest, farthest});
        if (limit && placed) {
            const float start = rising ? setup.at.y : setup.at.x;
            // The limit must lie strictly beyond the start, towards larger x or y. A plain sliding
            // spawner at x 4 without `until` keeps 3.5, and since 3.5 <= 4 it is reported; the
            // message then shows the default, there being no value in the file to quote.
            if (setup.until <= start) {
                // Such an obstacle would leave on the frame it came.
                in_.Error(JsonFieldReader::Join(path, "until"),
                          std::string("a limit beyond the spawn point's ") + (rising ? "y" : "x") +
                              " (" + JsonFieldReader::Number(start) + ")",
                          s.contains("until") ? s["until"] : Json(setup.until));
            }
        }
    }

    // The minion is read before the points, because each point's distance to the launcher depends
    // on the minion's radius.
    void ReadPopUp(const Json& s, const std::string& path, SpawnerSpec& setup) {
        in_.OnlyKeys(s, path, {"kind", "points", "interval", "distance", "minion"});
        ReadTiming(s, path, setup, true);
        const std::string minionPath = JsonFieldReader::Join(path, "minion");
        if (auto m = s.find("minion"); m == s.end()) {
            in_.Error(minionPath, "the gunner that comes up {look, radius} (required field)");
        } else if (!m->is_object()) {
            in_.Error(minionPath, "an object {look, radius}", *m);
        } else {
            in_.OnlyKeys(*m, minionPath, {"look", "radius", "firing"});
            std::string look;
            // Only checked and not stored: "imp" is the one look accepted.
            if (in_.Text(*m, "look", minionPath, look, true) && look != "imp") {
                in_.Error(JsonFieldReader::Join(minionPath, "look"), "\"imp\"", (*m)["look"]);
            }
            in_.Float(*m, "radius", minionPath, setup.minionRadius, {0.3, 0.8});
            if (m->contains("firing")) {
                const std::string firingPath = JsonFieldReader::Join(minionPath, "firing");
                setup.minionFiring =
                    FiringReader::Read(in_, (*m)["firing"], firingPath, levelShotSpeed_);
                // Looks through the routines that were read and refuses those for which SpawnerFor
                // names a spawner; the others pass.
                for (size_t i = 0; i < setup.minionFiring.size(); ++i) {
                    const FiringKind kind = setup.minionFiring[i].kind;
                    if (!FiringReader::SpawnerFor(kind)) continue;
                    // A gunner comes and goes; its wait is its own.
                    in_.Error(
                        JsonFieldReader::Join(JsonFieldReader::Index(firingPath, i), "routine"),
                        "a routine with its own distance on a gunner",
                        kFiringNames[static_cast<size_t>(kind)]);
                }
            }
        }
        const std::string pointsPath = JsonFieldReader::Join(path, "points");
        auto p = s.find("points");
        if (p == s.end()) return in_.Error(pointsPath, "a list of 3 points (required field)");
        // Exactly three, since the loop below reads entries 0 to 2 and fills the matching slots of
        // setup.points.
        if (!p->is_array() || p->size() != 3) {
            return in_.Error(pointsPath, "a list of 3 points", *p);
        }
        for (size_t i = 0; i < 3; ++i) {
            const std::string at = JsonFieldReader::Index(pointsPath, i);
            // Clearance is tested only for a point that could be read, so a malformed one gives no
            // second message.
            if (ReadPoint((*p)[i], at, setup.points[i])) {
                CheckClearOfLauncher(setup.points[i], setup.minionRadius, at, (*p)[i]);
            }
        }
    }

    void ReadBlinkers(const Json& section, const std::string& parent,
                      std::vector<BlinkerSpec>& out) {
        ForEachObject(
            section, parent, "blinkingObstacles", "blinking obstacles",
            [&](const Json& b, const std::string& path) {
                BlinkerSpec setup;
                in_.OnlyKeys(b, path, {"at", "size", "hidden", "shown"});
                // Has to come before the point, as the clearance test uses half the diagonal of
                // this size.
                ReadSize(b, path, setup.size);
                if (ReadPointField(b, "at", path, "the obstacle's point [x, y]", setup.at)) {
                    CheckClearOfLauncher(setup.at, HalfDiagonal(setup.size),
                                         JsonFieldReader::Join(path, "at"), b["at"]);
                }
                // Both times are read before either result is tested, so faults in both show up in
                // one run.
                const bool h = in_.Int(b, "hidden", path, setup.hidden, {0, 600}, true);
                const bool s = in_.Int(b, "shown", path, setup.shown, {0, 600}, true);
                // With whole seconds from 0 up, this refuses only 0 and 0. Hidden 0 with shown 1
                // passes.
                if (h && s && setup.hidden + setup.shown < 1) {
                    // Nothing to wait for: it would flicker every frame.
                    in_.Error(JsonFieldReader::Join(path, "shown"),
                              "hidden + shown of at least 1 second", b["shown"]);
                }
                out.push_back(setup);
            });
    }

    // The radius of the circle through the rectangle's corners, so no part of the obstacle reaches
    // further from its centre: 0.6 by 0.8 gives 0.5.
    static float HalfDiagonal(Vec3 size) { return 0.5f * std::hypot(size.x, size.y); }

    // Optional: a missing size keeps the default. `out` is written only when both numbers are in
    // range, never one alone.
    void ReadSize(const Json& obj, const std::string& parent, Vec3& out) {
        auto it = obj.find("size");
        if (it == obj.end()) return;
        const std::string path = JsonFieldReader::Join(parent, "size");
        // The tests run from left to right, so the entries are looked at only once the value is
        // known to be an array of two.
        const bool pair =
            it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number();
        const auto within = [](const Json& v) {
            const double d = v.get<double>();
            return d >= 0.2 && d <= 2;
        };
        // `!pair` must come first: `within` calls get<double>, which throws on a value that is not
        // a number.
        if (!pair || !within((*it)[0]) || !within((*it)[1])) {
            return in_.Error(path, "a size [width, height], each from 0.2 to 2", *it);
        }
        out = Vec3((*it)[0].get<float>(), (*it)[1].get<float>());
    }

    bool ReadPointField(const Json& obj, const char* key, const std::string& parent,
                        const char* what, Vec3& out) {
        const std::string path = JsonFieldReader::Join(parent, key);
        // The const lookup obj[key] is valid only for a key that exists, so absence is handled
        // before it.
        if (!obj.contains(key)) {
            in_.Error(path, std::string(what) + " (required field)");
            return false;
        }
        return ReadPoint(obj[key], path, out);
    }

    bool ReadPoint(const Json& value, const std::string& path, Vec3& out) {
        return SectionFields::ReadPoint(in_, value, path, out);
    }

    // An obstacle on the launcher would swallow every shot the moment it leaves.
    void CheckClearOfLauncher(Vec3 p, float radius, const std::string& path, const Json& value) {
        // Measured from the launcher's centre to the obstacle's: a radius of 0.5 plus 0.8 asks for
        // 1.3. A point exactly that far away passes.
        const float clearance = radius + LevelLoader::kLauncherClearance;
        if (Vec3::Distance(p, level_.launcherPosition) < clearance) {
            in_.Error(path, "a point " + SectionFields::FromLauncher(clearance), value);
        }
    }

    JsonFieldReader& in_;
    const LevelDefinition& level_;
    float levelShotSpeed_;
};

}  // namespace

// Adds to `out` in place, so what other readers have put into the section's remaining fields stays
// as it is.
void ObstacleReader::Read(JsonFieldReader& in, const Json& section, const LevelDefinition& level,
                          float levelShotSpeed, BossSection& out) {
    Reader(in, level, levelShotSpeed).Read(section, out);
}
