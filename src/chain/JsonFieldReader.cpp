/*
 * Looks up one field of a JSON object, checks its type, and either copies it out or appends a
 * message to the caller's error list. Int, Float and Text go through Field, which deals with
 * absence, so they are left with the type check alone. A wrong type makes them return false with
 * the output untouched rather than throw, and the caller can go on to the next field. Join and
 * Index build the paths the messages carry.
 */
#include "chain/JsonFieldReader.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace {

// Enough of the offending value to recognise it, not a whole sub-document.
std::string Shown(const nlohmann::json& value) {
    constexpr size_t kMaxShown = 40;
    // dump() turns any JSON type into text, strings with their quotes. Anything over 40 bytes is
    // cut to 37 plus the three dots.
    std::string text = value.dump();
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown - 3) + "...";
    return text;
}

}  // namespace

void JsonFieldReader::Error(const std::string& field, const std::string& expected) {
    errors_.push_back(fileName_ + ": " + field + ": expected " + expected);
}

void JsonFieldReader::Error(const std::string& field, const std::string& expected,
                            const Json& got) {
    errors_.push_back(fileName_ + ": " + field + ": expected " + expected + ", got " + Shown(got));
}

void JsonFieldReader::FileError(const std::string& expected) {
    errors_.push_back(fileName_ + ": expected " + expected);
}

const nlohmann::json* JsonFieldReader::Field(const Json& object, const char* key,
                                             const std::string& path, bool required,
                                             const char* expected) {
    // find() also gives end() when the value is not an object, so that counts as an absent field.
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Error(Join(path, key), std::string(expected) + " (required field)");
        return nullptr;
    }
    // Points into the caller's document, so it is valid only while that lives unchanged.
    return &*it;
}

bool JsonFieldReader::Int(const Json& object, const char* key, const std::string& path, int& out,
                          bool required) {
    const Json* v = Field(object, key, path, required, "an integer");
    if (!v) return false;
    // The parser stores non-negative integers as unsigned, and a huge one read as int64_t could
    // turn negative and pass, so each kind is compared in its own type. 3000000000 fails against
    // 2147483647; 5.0 fails because it is stored as a float.
    bool fits = v->is_number_integer() &&
                (v->is_number_unsigned()
                     ? v->get<uint64_t>() <= INT32_MAX
                     : v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX);
    if (!fits) {
        Error(Join(path, key), "an integer", *v);
        return false;
    }
    out = v->get<int>();
    return true;
}

bool JsonFieldReader::Float(const Json& object, const char* key, const std::string& path,
                            float& out, bool required) {
    const Json* v = Field(object, key, path, required, "a number");
    if (!v) return false;
    if (!v->is_number()) {
        Error(Join(path, key), "a number", *v);
        return false;
    }
    out = v->get<float>();
    return true;
}

bool JsonFieldReader::Text(const Json& object, const char* key, const std::string& path,
                           std::string& out, bool required) {
    const Json* v = Field(object, key, path, required, "a text");
    if (!v) return false;
    if (!v->is_string()) {
        Error(Join(path, key), "a text", *v);
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool JsonFieldReader::Point(const Json& value, const std::string& path, Vec3& out) {
    bool ok = value.is_array() && (value.size() == 2 || value.size() == 3);
    if (ok) {
        for (const Json& c : value)
            ok = ok && c.is_number();
    }
    if (!ok) {
        Error(path, "a point [x, y]", value);
        return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(),
           value.size() == 3 ? value[2].get<float>() : 0.0f};
    return true;
}

void JsonFieldReader::OnlyKeys(const Json& object, const std::string& path,
                               std::initializer_list<std::string_view> known) {
    // Needs an object: key() throws on array elements, so callers check the type first.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (std::string_view k : known)
            isKnown = isKnown || it.key() == k;
        if (isKnown) continue;
        std::string list;
        for (std::string_view k : known)
            list += (list.empty() ? "" : ", ") + std::string(k);
        Error(Join(path, it.key()), "a known field name (" + list + ")");
    }
}

std::string JsonFieldReader::Join(const std::string& path, std::string_view key) {
    // "attacks[2]" and "delay" give "attacks[2].delay"; a root field has an empty path and gets no
    // leading dot.
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string JsonFieldReader::Index(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}
