#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Vec3.h"
#include "platform/json/JsonFieldReader.h"

// What the boss, firing and obstacle readers read alike: names from a fixed list and points
// on the play field, with the same wording for every mistake.
namespace SectionFields {

template <size_t N>
std::string OneOf(const std::array<const char*, N>& names) {
    std::string s = "one of ";
    for (size_t i = 0; i < N; ++i) {
        s += (i ? ", " : "") + std::string(names[i]);
    }
    return s;
}

// Reads `key` as one of `names`, storing its index as the enumerator.
template <class Enum, size_t N>
bool ReadName(JsonFieldReader& in, const nlohmann::json& obj, const char* key,
              const std::string& path, const std::array<const char*, N>& names, Enum& out) {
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

// Reads [x, y] inside the play field, laid flat on it (z = 0).
bool ReadPoint(JsonFieldReader& in, const nlohmann::json& value, const std::string& path,
               Vec3& out);

// "at least D from the launcher", D rounded to hundredths.
std::string FromLauncher(float clearance);

}  // namespace SectionFields
