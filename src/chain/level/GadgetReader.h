#pragma once
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "chain/level/GadgetSection.h"
#include "platform/json/JsonFieldReader.h"

// Reads a level file's "gadgets" object. Every problem is reported through the level's field
// reader, in the same pass as the rest of the file.
class GadgetReader {
public:
    using Json = nlohmann::json;
    // Reads a point of the play field, reporting what is wrong with it.
    using PointReader = std::function<bool(const Json& value, const std::string& path, Vec3& out)>;

    // How far an object's centre must stay from the launcher: its radius and a margin, so no
    // shot starts inside it.
    static constexpr float kLauncherMargin = 0.8f;
    static constexpr float kCountdownBombRadius = 0.42f;
    static constexpr float kTimeBonusRadius = 0.32f;
    static constexpr float kRubyBoxRadius = 0.36f;
    static constexpr float kIceBombRadius = 0.45f;
    static constexpr double kMaxIceBombDelay = 600, kMinFuse = 0.1, kMaxFuse = 120;
    static constexpr double kMinBlastRadius = 0.5, kMaxBlastRadius = 3;
    static constexpr int kMaxClockSeconds = 3600;
    static constexpr size_t kMaxObjects = 20;

    GadgetReader(JsonFieldReader& in, PointReader readPoint, Vec3 launcher)
        : in_(in), readPoint_(std::move(readPoint)), launcher_(launcher) {}

    // `hasLauncher` is false when the launcher's point itself was wrong; its distance is then
    // not checked.
    GadgetSection Read(const Json& value, bool hasLauncher);

private:
    bool Bool(const Json& object, const char* key, const std::string& path, bool& out);
    bool ReadPlace(const Json& value, const std::string& path, float radius, Vec3& out);
    bool ReadObject(const Json& value, const std::string& path, float radius, Vec3& out);
    void ReadCountdownBomb(const Json& value, GadgetSection& g);
    void ReadIceBomb(const Json& value, GadgetSection& g);
    void ReadObjects(const Json& section, const char* key, float radius, std::vector<Vec3>& out);

    JsonFieldReader& in_;
    PointReader readPoint_;
    Vec3 launcher_;
    bool checkLauncher_ = true;
};
