/*
 * Checks JSON values and converts them to plain C++ types. Int, Float and Text find their value
 * through Field, test its type and then any range, and write to the output only on success. A
 * failure appends a message to the caller's error list and returns false, so reading can go on to
 * the next field. That list is held by reference and must outlive the reader.
 */
#include "platform/json/JsonFieldReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// Enough of the offending value to recognise it, not a whole sub-document.
std::string Shown(const nlohmann::json& value) {
    constexpr size_t kMaxShown = 40;
    std::string text = value.dump();
    // Long text keeps 37 characters plus three dots, 40 in all.
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown - 3) + "...";
    return text;
}

float ToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined behaviour, so it is clamped first:
    // 1e300 becomes the largest float, about 3.4e38.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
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
    // On a value that is not an object find returns end, so the field counts as absent. The
    // returned pointer refers into the document and lasts only as long as that does.
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Error(Join(path, key), std::string(expected) + " (required field)");
        return nullptr;
    }
    return &*it;
}

bool JsonFieldReader::Int(const Json& object, const char* key, const std::string& path, int& out,
                          Range<int> range, bool required) {
    const Json* v = Field(object, key, path, required, "an integer");
    if (!v) return false;
    // Goes by how the number was written: 5 passes, while 5.0 is parsed as floating point and is
    // refused.
    if (!v->is_number_integer()) {
        Error(Join(path, key), "an integer", *v);
        return false;
    }
    // Unsigned values above the signed range would wrap; no range of ours reaches that far.
    bool fits = !v->is_number_unsigned() ||
                v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Read as signed, 18446744073709551615 would turn into -1 and might pass the range. The 0 is a
    // mere filler, as the test on fits below refuses the value.
    int64_t value = fits ? v->get<int64_t>() : 0;
    if (!fits || value < range.min || value > range.max) {
        Error(Join(path, key),
              "an integer from " + std::to_string(range.min) + " to " + std::to_string(range.max),
              *v);
        return false;
    }
    // Both range ends are ints, so a value between them survives the cast.
    out = static_cast<int>(value);
    return true;
}

bool JsonFieldReader::Float(const Json& object, const char* key, const std::string& path,
                            float& out, Range<double> range, bool required) {
    const Json* v = Field(object, key, path, required, "a number");
    if (!v) return false;
    if (!v->is_number()) {
        Error(Join(path, key), "a number", *v);
        return false;
    }
    double value = v->get<double>();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
    // too.
    if (!(value >= range.min && value <= range.max)) {
        Error(Join(path, key), "a number from " + Number(range.min) + " to " + Number(range.max),
              *v);
        return false;
    }
    out = ToFloat(value);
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
    // The elements are checked only once the value is known to be a list of two or three; the
    // indexing below relies on both checks. A missing z becomes 0.
    if (ok) {
        for (const Json& c : value) {
            ok = ok && c.is_number();
        }
    }
    if (!ok) {
        Error(path, "a point [x, y]", value);
        return false;
    }
    out = {ToFloat(value[0].get<double>()), ToFloat(value[1].get<double>()),
           value.size() == 3 ? ToFloat(value[2].get<double>()) : 0.0f};
    return true;
}

void JsonFieldReader::OnlyKeys(const Json& object, const std::string& path,
                               std::initializer_list<std::string_view> known) {
    // Needs an object: on a non-empty list it.key() would throw.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (std::string_view k : known) {
            isKnown = isKnown || it.key() == k;
        }
        if (isKnown) continue;
        std::string list;
        for (std::string_view k : known) {
            list += (list.empty() ? "" : ", ") + std::string(k);
        }
        Error(Join(path, it.key()), "a known field name (" + list + ")");
    }
}

// An empty path stands for the top level, so no leading dot appears. Join("attacks[2]", "delay")
// gives "attacks[2].delay".
std::string JsonFieldReader::Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string JsonFieldReader::Index(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string JsonFieldReader::Number(double value) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // ec is left untested. No terminator is written, hence the string is built from the two ends.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}
