/*
 * Turns the text of a level file into an Attacks value, or into a list of everything found wrong
 * with it. Load builds the file name, LoadFile reads the bytes and Parse does the rest: JSON
 * syntax, then the fields through LevelReader, then the room left for the HUD. All stages append
 * to the one error list in the result, and that list being empty is what decides whether the level
 * is handed out. Later checks run only when the data they rest on was good, so one mistake does
 * not set off a string of follow-on messages.
 */
#include "chain/LevelLoader.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "chain/JsonFieldReader.h"
#include "chain/LevelHudBlocks.h"
#include "chain/Paths.h"
#include "chain/PlayField.h"
#include "chain/SphereKind.h"
#include "chain/WaveToken.h"

namespace {

using Json = nlohmann::json;

// A name's index is cast straight to ShooterType, so the order here must match the enumerator
// values.
constexpr std::array<const char*, 5> kShooterTypeNames = {"Rotate", "Up", "Down", "Left", "Right"};

// Two decimals for messages, so 0.8 reads "0.80". snprintf cuts an overlong number to the buffer
// instead of writing past it.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string Where(Vec3 p) {
    return "(" + Num(p.x) + ", " + Num(p.y) + ")";
}

// The limits are spelled out by hand and must be changed together with PlayField::kHalfWidth and
// kHalfHeight.
const std::string kInsideField = "a point inside x -5.68..5.68, y -3.20..3.20";

// Walks one level document; every check reports through the reader and reading goes on, so
// one run lists all the problems of a file.
class LevelReader {
public:
    LevelReader(const std::string& fileName, std::vector<std::string>& errors)
        : in_(fileName, errors) {}

    // Returns whatever was read even after errors; the caller must look at the error list before
    // using it.
    Attacks Read(const Json& root) {
        Attacks a;
        in_.OnlyKeys(
            root, "",
            {"speed", "numPaths", "maxSameBalls", "sameBallCoef", "itemConfig", "colorball",
             "attacks", "shooterType", "cannonPosition", "quad", "paths", "score"});
        // The test is on the stored float, so a value too small for a float becomes 0 and is
        // refused. operator[] on a const document needs the key to exist, which a true result from
        // Float guarantees.
        if (in_.Float(root, "speed", "", a.speed) && !(a.speed > 0)) {
            in_.Error("speed", "a number above 0", root["speed"]);
        }
        bool numPathsOk = ReadRange(root, "numPaths", a.numPaths, 1, Paths::kMaxPaths);
        ReadAtLeast(root, "", "maxSameBalls", a.maxSameBalls, 1);
        ReadAtLeast(root, "", "sameBallCoef", a.sameBallCoef, 0);
        ReadItemConfig(root, a.itemConfig);
        ReadRange(root, "colorball", a.colorball, 1, kColorCount);
        ReadWaves(root, a.attacks);
        ReadShooterType(root, a.shooterType);
        bool hasCannon = ReadCannon(root, a.cannonPosition);
        ReadRange(root, "quad", a.quad, 0, LevelLoader::kBackgroundCount - 1);
        bool pathsOk = ReadPaths(root, a.paths);
        ReadAtLeast(root, "", "score", a.score, 1);

        // Extra node lists are allowed, missing ones are not: numPaths 3 with 2 lists is an error,
        // numPaths 1 with 2 lists is fine.
        if (pathsOk && numPathsOk && a.numPaths > static_cast<int>(a.paths.size())) {
            in_.Error("numPaths",
                      "at most the number of node lists in paths (" +
                          std::to_string(a.paths.size()) + ")",
                      root["numPaths"]);
        }
        // A node list that is too short is left out of a.paths, which would shift the later
        // indices away from those in the file. The geometry messages name paths by index, so they
        // need a full set.
        if (pathsOk) CheckGeometry(a, hasCannon);
        return a;
    }

private:
    // False only when the field is present and wrong.
    bool ReadRange(const Json& obj, const char* key, int& out, int min, int max) {
        // Int returns false both for an absent field and for a wrong one. Asking first keeps
        // absence, which is fine here, apart from an error.
        if (!obj.contains(key)) return true;
        if (!in_.Int(obj, key, "", out)) return false;
        if (out >= min && out <= max) return true;
        in_.Error(key, "an integer from " + std::to_string(min) + " to " + std::to_string(max),
                  obj[key]);
        return false;
    }

    void ReadAtLeast(const Json& obj, const std::string& path, const char* key, int& out, int min,
                     bool required = false) {
        // An absent field makes Int return false, so a default is not held against the minimum.
        if (in_.Int(obj, key, path, out, required) && out < min) {
            in_.Error(JsonFieldReader::Join(path, key), "an integer >= " + std::to_string(min),
                      obj[key]);
        }
    }

    void ReadNonNegative(const Json& obj, const std::string& path, const char* key, float& out) {
        if (in_.Float(obj, key, path, out) && !(out >= 0)) {
            in_.Error(JsonFieldReader::Join(path, key), "a number >= 0", obj[key]);
        }
    }

    void ReadItemConfig(const Json& root, ItemConfig& items) {
        auto it = root.find("itemConfig");
        // Without the block the item settings keep their defaults.
        if (it == root.end()) return;
        const std::string path = "itemConfig";
        if (!it->is_object()) return in_.Error(path, "an object", *it);
        in_.OnlyKeys(*it, path, {"maxItems", "randomCoef", "minExplodeBalls", "gapTime"});
        ReadAtLeast(*it, path, "maxItems", items.maxItems, 0);
        // Both ends are allowed, so 0 and 100 pass.
        if (in_.Float(*it, "randomCoef", path, items.randomCoef) &&
            !(items.randomCoef >= 0 && items.randomCoef <= 100)) {
            in_.Error(path + ".randomCoef", "a percentage from 0 to 100", (*it)["randomCoef"]);
        }
        ReadAtLeast(*it, path, "minExplodeBalls", items.minExplodeBalls, 0);
        ReadNonNegative(*it, path, "gapTime", items.gapTime);
    }

    void ReadWaves(const Json& root, std::vector<Attack>& waves) {
        auto it = root.find("attacks");
        if (it == root.end()) return in_.Error("attacks", "a list of waves (required field)");
        if (!it->is_array()) return in_.Error("attacks", "a list of waves", *it);
        for (size_t i = 0; i < it->size(); ++i) {
            // A wave that failed its checks is still added; its error already keeps the level from
            // being handed out.
            waves.push_back(ReadWave((*it)[i], JsonFieldReader::Index("attacks", i)));
        }
    }

    // A wave either lists its balls or gives a ballFrom..ballTo range. The shared fields are read
    // first, then IsListed picks the branch.
    Attack ReadWave(const Json& w, const std::string& path) {
        Attack a;
        if (!w.is_object()) {
            in_.Error(path, "an object", w);
            return a;
        }
        in_.OnlyKeys(w, path,
                     {"listBalls", "ballFrom", "ballTo", "delay", "numHidden", "numBlack",
                      "numGhost", "numStone"});
        in_.Text(w, "listBalls", path, a.listBalls);
        ReadNonNegative(w, path, "delay", a.delay);
        ReadAtLeast(w, path, "numHidden", a.numHidden, 0);
        ReadAtLeast(w, path, "numBlack", a.numBlack, 0);
        ReadAtLeast(w, path, "numGhost", a.numGhost, 0);
        ReadAtLeast(w, path, "numStone", a.numStone, 0);
        // Returning here is what makes ballFrom and ballTo required for unlisted waves alone; in a
        // listed wave their values are not looked at.
        if (a.IsListed()) {
            CheckTokens(a.listBalls, path + ".listBalls");
            return a;
        }
        bool hasFrom = false;
        ReadAtLeast(w, path, "ballFrom", a.ballFrom, 1, true);
        // ballTo is compared only with a ballFrom that is present and at least 1. With ballFrom 5
        // and ballTo 3 the message asks for an integer >= 5; with ballFrom 0 only ballFrom is
        // reported.
        hasFrom = w.contains("ballFrom") && a.ballFrom >= 1;
        if (in_.Int(w, "ballTo", path, a.ballTo, true) && hasFrom && a.ballTo < a.ballFrom) {
            in_.Error(path + ".ballTo",
                      "an integer >= ballFrom (" + std::to_string(a.ballFrom) + ")", w["ballTo"]);
        }
        return a;
    }

    void CheckTokens(const std::string& list, const std::string& path) {
        // A blank list needs its own message, because the loop below reports nothing when there
        // are no tokens.
        if (list.find_first_not_of(" \t\n\r\v\f") == std::string::npos) {
            return in_.Error(path, "ball tokens, or no listBalls for a random wave");
        }
        std::vector<std::string> tokens = WaveToken::Split(list);
        for (size_t k = 0; k < tokens.size(); ++k) {
            std::string problem = WaveToken::Problem(tokens[k]);
            // Problem returns an empty text for a good token. A bad third token in the first wave
            // is reported at attacks[0].listBalls[2].
            if (!problem.empty()) in_.Error(JsonFieldReader::Index(path, k), problem, tokens[k]);
        }
    }

    void ReadShooterType(const Json& root, ShooterType& out) {
        std::string name;
        if (!in_.Text(root, "shooterType", "", name)) return;
        for (size_t i = 0; i < kShooterTypeNames.size(); ++i) {
            // The match is exact, including case, so "up" is reported and leaves the output
            // unchanged.
            if (name == kShooterTypeNames[i]) {
                out = static_cast<ShooterType>(i);
                return;
            }
        }
        in_.Error("shooterType", "one of Rotate, Up, Down, Left, Right", root["shooterType"]);
    }

    // The result tells CheckGeometry whether there is a usable launcher point to measure from.
    bool ReadCannon(const Json& root, Vec3& out) {
        auto it = root.find("cannonPosition");
        if (it == root.end()) {
            in_.Error("cannonPosition", "the launcher's point [x, y] (required field)");
            return false;
        }
        return ReadFieldPoint(*it, "cannonPosition", out);
    }

    bool ReadFieldPoint(const Json& value, const std::string& path, Vec3& out) {
        // Point has already reported a malformed value, so the field check is skipped and the
        // value gets one message.
        if (!in_.Point(value, path, out)) return false;
        if (PlayField::Contains(out)) return true;
        in_.Error(path, kInsideField, value);
        return false;
    }

    bool ReadPaths(const Json& root, std::vector<std::vector<Vec3>>& paths) {
        auto it = root.find("paths");
        if (it == root.end()) {
            in_.Error("paths", "a list of node lists, one per path (required field)");
            return false;
        }
        // The empty case is refused here because the loop below would accept it without a word.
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
                // Goes on to the next list so that its problems are reported in the same run.
                continue;
            }
            std::vector<Vec3> nodes(list.size());
            for (size_t k = 0; k < list.size(); ++k) {
                // The call stands before "&& ok" on purpose: the other way round, the first bad
                // node would short-circuit the rest and their errors would go unreported.
                ok = ReadFieldPoint(list[k], JsonFieldReader::Index(path, k), nodes[k]) && ok;
            }
            paths.push_back(std::move(nodes));
        }
        return ok;
    }

    // The smoothed curve may swing outside its nodes; balls must stay on screen and clear of
    // the launcher along all of it.
    void CheckGeometry(const Attacks& a, bool hasCannon) {
        for (size_t i = 0; i < a.paths.size(); ++i) {
            std::string path = JsonFieldReader::Index("paths", i);
            // Both checks below use the smoothed points, not the file's nodes, which ReadPaths has
            // already tested.
            std::vector<Vec3> waypoints = Paths::GetSmoothPoints(a.paths[i], Paths::kSmooth);
            for (const Vec3& p : waypoints) {
                if (!PlayField::Contains(p)) {
                    in_.Error(path, "a smoothed path inside the play field; it leaves it near " +
                                        Where(p));
                    // One stray point is enough; a long stretch outside would otherwise give a
                    // message for each of its points.
                    break;
                }
            }
            // Every list must stay inside the field, but the launcher keeps its distance only from
            // the first numPaths. With numPaths 1 and two lists, paths[1] is not measured.
            if (!hasCannon || static_cast<int>(i) >= a.numPaths) continue;
            Vec3 nearest;
            float d = PlayField::DistanceToPolyline(a.cannonPosition, waypoints, &nearest);
            // A distance equal to the clearance passes.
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

// Level 3 is read from Level_3.json in the given directory.
LevelLoadResult LevelLoader::Load(int level, const std::filesystem::path& levelsDirectory) {
    return LoadFile(levelsDirectory / (AssetName(level) + ".json"));
}

LevelLoadResult LevelLoader::LoadFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LevelLoadResult result;
        result.errors.push_back(file.string() + ": expected a readable level file");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

LevelLoadResult LevelLoader::Parse(std::string_view text, const std::string& fileName) {
    LevelLoadResult result;
    // This reader and the one inside LevelReader hold references to the same list, so
    // result.errors must outlive both.
    JsonFieldReader file(fileName, result.errors);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        file.FileError(std::string("valid JSON (") + e.what() + ")");
        return result;
    }
    // LevelReader goes through the root's keys, which only an object has.
    if (!root.is_object()) {
        file.FileError("a JSON object holding the level's fields");
        return result;
    }
    Attacks attacks = LevelReader(fileName, result.errors).Read(root);
    // Asked of an otherwise sound level: its paths must leave the HUD room on the screen.
    if (result.errors.empty()) {
        // Filed under "paths", since it is their course that has to change to make room.
        if (std::string missing = LevelHudBlocks::MissingRoom(attacks); !missing.empty())
            file.Error("paths", missing);
    }
    // Tested again because the HUD check may have added an error. A result thus holds either a
    // level or at least one message.
    if (result.errors.empty()) result.attacks = std::move(attacks);
    return result;
}
