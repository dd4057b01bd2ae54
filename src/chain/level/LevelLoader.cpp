/*
 * Turns a level's JSON text into a LevelDefinition or a list of problems. Load builds the file
 * name, LoadFile fetches the bytes, and Parse checks size and syntax before LevelReader walks the
 * fields; LevelReader and Parse write to one shared error list. The launcher's position and the
 * paths must be read before the gadgets, the geometry check and the boss section, which use them.
 * HUD room is sought only while the error list is empty, and the definition is handed out only if
 * it is still empty afterwards.
 */
#include "chain/level/LevelLoader.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "chain/balls/BallKind.h"
#include "chain/level/BossSectionReader.h"
#include "chain/level/GadgetReader.h"
#include "chain/level/LevelHudBlocks.h"
#include "chain/level/PlayField.h"
#include "chain/level/WaveToken.h"
#include "chain/path/LevelPaths.h"
#include "chain/path/Path.h"
#include "platform/json/JsonFieldReader.h"
#include "platform/json/StrictJson.h"

namespace {

using Json = nlohmann::json;

// ReadShooterType casts the index of a name straight to AimMode, so this order has to match the
// order of the enum's values.
constexpr std::array<const char*, 5> kShooterTypeNames = {"Rotate", "Up", "Down", "Left", "Right"};

// Two decimals, so 0.8 reads "0.80". snprintf cuts a huge number to 31 characters instead of
// running past the buffer.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// Leaves out z, as the messages that use it are about places on the screen.
std::string Where(Vec3 p) {
    return "(" + Num(p.x) + ", " + Num(p.y) + ")";
}

// The bounds are typed out here and not taken from PlayField, so a change of the field's size must
// be repeated in this text.
const std::string kInsideField = "a point inside x -5.68..5.68, y -3.20..3.20";

// Walks one level document; every check reports through the reader and reading goes on, so
// one run lists all the problems of a file.
class LevelReader {
public:
    using Ints = JsonFieldReader::Range<int>;

    // The problems land in the caller's list. Read returns a definition even for a bad file, so
    // that list and not the return value says whether it can be used.
    LevelReader(const std::string& fileName, std::vector<std::string>& errors)
        : in_(fileName, errors) {}

    // Starts from the defaults of LevelDefinition and overwrites them field by field. The order
    // matters from cannonPosition on, since later sections are measured against what was read
    // earlier.
    LevelDefinition Read(const Json& root) {
        LevelDefinition a;
        in_.OnlyKeys(root, "",
                     {"speed", "numPaths", "maxSameBalls", "sameBallCoef", "itemConfig",
                      "colorball", "attacks", "shooterType", "cannonPosition", "quad", "paths",
                      "score", "gadgets", "boss", "levelCannon"});
        in_.Float(root, "speed", "", a.speed, {LevelLoader::kMinSpeed, LevelLoader::kMaxSpeed});
        // A missing numPaths counts as good here and leaves the default of 1; the flag only keeps
        // a wrong value out of the comparison with the path lists below.
        bool numPathsOk = Optional(root, "numPaths", a.numPaths, {1, LevelPaths::kMaxPaths});
        in_.Int(root, "maxSameBalls", "", a.maxSameBalls, {1, LevelLoader::kMaxWaveBalls});
        in_.Int(root, "sameBallCoef", "", a.sameColourWeight, {0, LevelLoader::kMaxColourWeight});
        ReadItemConfig(root, a.itemConfig);
        in_.Int(root, "colorball", "", a.colourCount, {1, kColorCount});
        ReadWaves(root, a.waves);
        ReadShooterType(root, a.shooterType);
        // Remembered so that a missing or refused launcher point does not also produce clearance
        // errors measured from a meaningless position.
        bool hasCannon = ReadCannon(root, a.launcherPosition);
        // Read into a local first, so a refused number leaves a.quad empty and not set to
        // something out of range.
        if (int quad = 0; root.contains("quad") &&
                          in_.Int(root, "quad", "", quad, {0, LevelLoader::kBackgroundCount - 1})) {
            a.quad = quad;
        }
        bool pathsOk = ReadPaths(root, a.paths);
        in_.Int(root, "score", "", a.score, {1, LevelLoader::kMaxScore});
        if (auto it = root.find("gadgets"); it != root.end()) {
            // Lent to GadgetReader, so points it reads this way meet the same field and depth
            // limits as the launcher and the path nodes.
            auto readPoint = [this](const Json& v, const std::string& path, Vec3& out) {
                return ReadFieldPoint(v, path, out);
            };
            a.gadgets = GadgetReader(in_, readPoint, a.launcherPosition).Read(*it, hasCannon);
        }

        // Only an excess is an error: 3 lists with numPaths 2 pass, 1 list with numPaths 2 does
        // not. The default of 1 cannot exceed a non-empty list, so on this branch the key is
        // present and the const lookup root["numPaths"] is valid.
        if (pathsOk && numPathsOk && a.numPaths > static_cast<int>(a.paths.size())) {
            in_.Error("numPaths",
                      "at most the number of node lists in paths (" +
                          std::to_string(a.paths.size()) + ")",
                      root["numPaths"]);
        }
        // Smoothing needs sound node lists, at least two nodes each, which pathsOk guarantees. It
        // also guarantees that indices in a.paths match those in the file, on which the messages
        // rely.
        if (pathsOk) CheckGeometry(a, hasCannon);
        if (auto it = root.find("levelCannon"); it != root.end()) {
            ReadLevelCannon(*it, a.levelCannon);
        }
        // Read last because the boss section's reader is given the level as filled in so far,
        // launcher position and paths included.
        if (auto boss = root.find("boss"); boss != root.end()) {
            a.boss = BossSectionReader::Read(in_, *boss, a);
        }
        return a;
    }

private:
    // False only when the field is present and wrong.
    bool Optional(const Json& obj, const char* key, int& out, Ints range) {
        // The key is looked for first, so a missing field ends the test as true and the value
        // keeps its default.
        return !obj.contains(key) || in_.Int(obj, key, "", out, range);
    }

    // An absent itemConfig keeps the defaults of ItemDropRules. Two file names differ from the
    // members they fill: randomCoef sets chancePercent and minExplodeBalls sets minGroupSize.
    void ReadItemConfig(const Json& root, ItemDropRules& items) {
        auto it = root.find("itemConfig");
        if (it == root.end()) return;
        const std::string path = "itemConfig";
        if (!it->is_object()) return in_.Error(path, "an object", *it);
        in_.OnlyKeys(*it, path, {"maxItems", "randomCoef", "minExplodeBalls", "gapTime"});
        in_.Int(*it, "maxItems", path, items.maxItems, {0, LevelLoader::kMaxItems});
        in_.Float(*it, "randomCoef", path, items.chancePercent, {0, 100});
        in_.Int(*it, "minExplodeBalls", path, items.minGroupSize, {0, LevelLoader::kMaxWaveBalls});
        in_.Float(*it, "gapTime", path, items.gapTime, {0, LevelLoader::kMaxItemGap});
    }

    // Unlike most sections this one is required. The size is checked before the loop, so an
    // overlong list gives one message and not one for each faulty wave.
    void ReadWaves(const Json& root, std::vector<Wave>& waves) {
        auto it = root.find("attacks");
        if (it == root.end()) return in_.Error("attacks", "a list of waves (required field)");
        if (!it->is_array()) return in_.Error("attacks", "a list of waves", *it);
        // A level without waves would be won before the first shot.
        if (it->empty() || it->size() > static_cast<size_t>(LevelLoader::kMaxWaves)) {
            return in_.Error("attacks",
                             "a list of 1 to " + std::to_string(LevelLoader::kMaxWaves) + " waves",
                             *it);
        }
        for (size_t i = 0; i < it->size(); ++i) {
            // A faulty wave is added too; its errors already keep the level from being handed out,
            // and the remaining waves still get checked.
            waves.push_back(ReadWave((*it)[i], JsonFieldReader::Index("attacks", i)));
        }
    }

    // A wave comes in two forms: a written list of ball tokens, or a random one sized between
    // ballFrom and ballTo. The delay and the special-ball counts are read for both, before the
    // form is decided.
    Wave ReadWave(const Json& w, const std::string& path) {
        Wave a;
        if (!w.is_object()) {
            in_.Error(path, "an object", w);
            return a;
        }
        in_.OnlyKeys(w, path,
                     {"listBalls", "ballFrom", "ballTo", "delay", "numHidden", "numBlack",
                      "numGhost", "numStone"});
        in_.Text(w, "listBalls", path, a.ballList);
        in_.Float(w, "delay", path, a.delay, {0, LevelLoader::kMaxDelay});
        const Ints count{0, LevelLoader::kMaxWaveBalls};
        in_.Int(w, "numHidden", path, a.numHidden, count);
        in_.Int(w, "numBlack", path, a.numBlack, count);
        in_.Int(w, "numGhost", path, a.numGhost, count);
        in_.Int(w, "numStone", path, a.numStone, count);
        // Leaves before ballFrom and ballTo are read, so a listed wave does not have to give a
        // size range.
        if (a.IsListed()) {
            CheckTokens(a.ballList, path + ".listBalls");
            return a;
        }
        const Ints size{1, LevelLoader::kMaxWaveBalls};
        bool hasFrom = in_.Int(w, "ballFrom", path, a.minBalls, size, true);
        // ballTo stands before hasFrom in the condition so that it is read, and its own faults
        // reported, even when ballFrom was wrong. Equal bounds are allowed: 30 to 30 is a fixed
        // size, 30 to 20 is an error.
        if (in_.Int(w, "ballTo", path, a.maxBalls, size, true) && hasFrom &&
            a.maxBalls < a.minBalls) {
            in_.Error(path + ".ballTo",
                      "an integer >= ballFrom (" + std::to_string(a.minBalls) + ")", w["ballTo"]);
        }
        return a;
    }

    // Reports each bad token under its own index, but gives a single message for a blank or
    // overlong list.
    void CheckTokens(const std::string& list, const std::string& path) {
        if (list.find_first_not_of(" \t\n\r\v\f") == std::string::npos) {
            return in_.Error(path, "ball tokens, or no listBalls for a random wave");
        }
        std::vector<std::string> tokens = WaveToken::Split(list);
        // Counted before the tokens are judged, so a list far over the limit cannot flood the
        // error list with a line per token.
        if (tokens.size() > static_cast<size_t>(LevelLoader::kMaxWaveBalls)) {
            return in_.Error(path, "at most " + std::to_string(LevelLoader::kMaxWaveBalls) +
                                       " ball tokens, got " + std::to_string(tokens.size()));
        }
        for (size_t k = 0; k < tokens.size(); ++k) {
            std::string problem = WaveToken::Problem(tokens[k]);
            if (!problem.empty()) in_.Error(JsonFieldReader::Index(path, k), problem, tokens[k]);
        }
    }

    // An unknown name is reported and leaves the aim mode at its default. The comparison is exact,
    // so "rotate" is refused.
    void ReadShooterType(const Json& root, AimMode& out) {
        std::string name;
        if (!in_.Text(root, "shooterType", "", name)) return;
        for (size_t i = 0; i < kShooterTypeNames.size(); ++i) {
            if (name == kShooterTypeNames[i]) {
                out = static_cast<AimMode>(i);
                return;
            }
        }
        in_.Error("shooterType", "one of Rotate, Up, Down, Left, Right", root["shooterType"]);
    }

    // The launcher's grade thresholds: levels in rising order, one per grade after the first.
    void ReadLevelCannon(const Json& value, std::vector<int>& out) {
        const std::string path = "levelCannon";
        const size_t most = LevelLoader::kMaxCannonThresholds;
        if (!value.is_array() || value.empty() || value.size() > most) {
            return in_.Error(path, "a list of 1 to " + std::to_string(most) + " levels", value);
        }
        // Gathered apart from `out`, so a bad entry leaves the default thresholds whole instead of
        // half replaced.
        std::vector<int> levels;
        for (size_t i = 0; i < value.size(); ++i) {
            const Json& v = value[i];
            const std::string at = JsonFieldReader::Index(path, i);
            // Tested as a 64-bit number before the cast to int below, so a value beyond int's
            // range is refused and not wrapped into a valid-looking level.
            if (!v.is_number_integer() || v.get<int64_t>() < 1 ||
                v.get<int64_t>() > LevelLoader::kMaxCannonLevel) {
                return in_.Error(
                    at, "a level from 1 to " + std::to_string(LevelLoader::kMaxCannonLevel), v);
            }
            const int level = static_cast<int>(v.get<int64_t>());
            // Strictly rising: 8, 16, 24 passes, 8, 8 does not. Reading stops at the first bad
            // entry, as the later ones would be compared with a level that was not accepted.
            if (!levels.empty() && level <= levels.back()) {
                return in_.Error(at, "a level above " + std::to_string(levels.back()), v);
            }
            levels.push_back(level);
        }
        out = std::move(levels);
    }

    // False means there is no usable launcher point, and the error has then been reported.
    bool ReadCannon(const Json& root, Vec3& out) {
        auto it = root.find("cannonPosition");
        if (it == root.end()) {
            in_.Error("cannonPosition", "the launcher's point [x, y] (required field)");
            return false;
        }
        return ReadFieldPoint(*it, "cannonPosition", out);
    }

    // Gives at most one field or depth message per point. When one of these two checks fails,
    // `out` already holds the refused point, so callers must go by the return value.
    bool ReadFieldPoint(const Json& value, const std::string& path, Vec3& out) {
        if (!in_.Point(value, path, out)) return false;
        if (!PlayField::Contains(out)) {
            in_.Error(path, kInsideField, value);
            return false;
        }
        // The limit holds on both sides of the shot plane, and a depth of exactly 0.25 still
        // passes.
        if (std::fabs(out.z) > LevelLoader::kMaxDepth) {
            in_.Error(path,
                      "a depth z from " + Num(-LevelLoader::kMaxDepth) + " to " +
                          Num(LevelLoader::kMaxDepth),
                      value);
            return false;
        }
        return true;
    }

    // True only if every list and node is sound. A list of the wrong size is skipped and not
    // stored, so after a false result the indices in `paths` may no longer match the file's.
    bool ReadPaths(const Json& root, std::vector<std::vector<Vec3>>& paths) {
        auto it = root.find("paths");
        if (it == root.end()) {
            in_.Error("paths", "a list of node lists, one per path (required field)");
            return false;
        }
        if (!it->is_array() || it->empty()) {
            in_.Error("paths", "a non-empty list of node lists, one per path", *it);
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < it->size(); ++i) {
            std::string path = JsonFieldReader::Index("paths", i);
            const Json& list = (*it)[i];
            if (!list.is_array() || list.size() < 2) {
                in_.Error(path, "a list of at least 2 nodes [x, y]", list);
                ok = false;
                continue;
            }
            // Tested before the node vector is allocated, which bounds the memory and the work
            // that one path can ask for.
            if (list.size() > static_cast<size_t>(LevelLoader::kMaxPathNodes)) {
                in_.Error(path, "a list of at most " + std::to_string(LevelLoader::kMaxPathNodes) +
                                    " nodes, got " + std::to_string(list.size()));
                ok = false;
                continue;
            }
            std::vector<Vec3> nodes(list.size());
            for (size_t k = 0; k < list.size(); ++k) {
                // The call stands before `&& ok`; the other way round, one bad node would stop the
                // checks of the nodes after it.
                ok = ReadFieldPoint(list[k], JsonFieldReader::Index(path, k), nodes[k]) && ok;
            }
            paths.push_back(std::move(nodes));
        }
        return ok;
    }

    // The smoothed curve may swing outside its nodes; balls must stay on screen and clear of
    // the launcher along all of it.
    void CheckGeometry(const LevelDefinition& a, bool hasCannon) {
        // Lists beyond numPaths are tested for field and length as well; only the launcher test
        // further down leaves them out.
        for (size_t i = 0; i < a.paths.size(); ++i) {
            std::string path = JsonFieldReader::Index("paths", i);
            const Path smoothed = Path::ThroughNodes(a.paths[i]);
            const std::vector<Vec3>& waypoints = smoothed.Waypoints();
            for (const Vec3& p : waypoints) {
                if (!PlayField::Contains(p)) {
                    in_.Error(path, "a smoothed path inside the play field; it leaves it near " +
                                        Where(p));
                    // One message per path is enough: a curve that swings out usually does so over
                    // a run of neighbouring waypoints.
                    break;
                }
            }
            // The sum of the straight steps between waypoints: five points 0.5 apart make four
            // steps, a length of 2.0, which just passes.
            float length = 0;
            for (size_t k = 0; k + 1 < waypoints.size(); ++k) {
                length += Vec3::Distance(waypoints[k], waypoints[k + 1]);
            }
            if (length < LevelLoader::kMinPathLength) {
                in_.Error(path, "a path at least " + Num(LevelLoader::kMinPathLength) +
                                    " long; it is " + Num(length));
            }
            // The index is compared with numPaths, so with two lists and numPaths 1 only the first
            // has to keep clear of the launcher.
            if (!hasCannon || static_cast<int>(i) >= a.numPaths) continue;
            Vec3 nearest;
            // Measured to the segments and not just the waypoints; `nearest` serves only the
            // message.
            float d = PlayField::DistanceToPolyline(a.launcherPosition, waypoints, &nearest);
            if (d < LevelLoader::kLauncherClearance) {
                in_.Error("cannonPosition", "the launcher at least " +
                                                Num(LevelLoader::kLauncherClearance) +
                                                " from every path; it is " + Num(d) + " from " +
                                                path + " near " + Where(nearest));
            }
        }
    }

    JsonFieldReader in_;
};

}  // namespace

std::string LevelLoader::AssetName(int level) {
    return "Level_" + std::to_string(level);
}

LevelLoadResult LevelLoader::Load(int level, const std::filesystem::path& levelsDirectory) {
    return LoadFile(levelsDirectory / (AssetName(level) + ".json"));
}

// Reports a missing or unreadable file as an ordinary error in the result.
LevelLoadResult LevelLoader::LoadFile(const std::filesystem::path& file) {
    LevelLoadResult result;
    std::error_code ec;
    std::ifstream in;
    // The overload with an error code reports failure without throwing, and the test keeps
    // directories from being opened. If it fails, `in` stays closed and the next check catches
    // both cases.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        result.errors.push_back(file.string() + ": expected a readable level file");
        return result;
    }
    // One byte more than allowed is enough to know the file is too large.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early, so gcount gives the true size: 300 bytes leave a text of
    // 300. A file over the limit fills all kMaxFileBytes + 1, which Parse then refuses.
    text.resize(static_cast<size_t>(in.gcount()));
    return Parse(text, file.string());
}

// Works in stages, and a failed stage returns at once because the next has nothing sound to work
// on: size, JSON syntax, an object at the root, the fields, then the HUD.
LevelLoadResult LevelLoader::Parse(std::string_view text, const std::string& fileName) {
    LevelLoadResult result;
    JsonFieldReader file(fileName, result.errors);
    if (text.size() > kMaxFileBytes) {
        file.FileError("a level file of at most " + std::to_string(kMaxFileBytes) + " bytes");
        return result;
    }
    StrictJson::Result parsed = StrictJson::Parse(text);
    if (!parsed) {
        const StrictJson::Problem& problem = *parsed.problem;
        // A problem without a field concerns the document as a whole, so it is reported against
        // the file.
        if (problem.field.empty()) {
            file.FileError(problem.expected);
        } else {
            file.Error(problem.field, problem.expected);
        }
        return result;
    }
    const Json& root = parsed.document;
    if (!root.is_object()) {
        file.FileError("a JSON object holding the level's fields");
        return result;
    }
    LevelDefinition definition = LevelReader(fileName, result.errors).Read(root);
    // Asked of an otherwise sound level: its paths must leave the HUD room on the screen.
    if (result.errors.empty()) {
        HudLayout::Result hud = LevelHudBlocks::Layout(definition);
        if (std::string missing = LevelHudBlocks::MissingRoom(hud); !missing.empty()) {
            // Blamed on "paths" because the curves take up the room the HUD's blocks need.
            file.Error("paths", missing);
        } else {
            definition.hudLayout = std::move(hud);
        }
    }
    // Asked a second time, as the HUD check may have added an error since the first.
    if (result.errors.empty()) result.definition = std::move(definition);
    return result;
}
