#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Vec3.h"

// Reads typed fields out of a JSON document and collects one message per problem, each naming
// the file, the field path and what was expected, so a bad file is reported in one pass.
class JsonFieldReader {
public:
    using Json = nlohmann::json;

    // The values a field may take, both ends included.
    template <class T>
    struct Range {
        T min;
        T max;
    };

    JsonFieldReader(std::string fileName, std::vector<std::string>& errors)
        : fileName_(std::move(fileName)), errors_(errors) {}

    void Error(const std::string& field, const std::string& expected);
    void Error(const std::string& field, const std::string& expected, const Json& got);
    // The whole file, not one field.
    void FileError(const std::string& expected);

    // Optional fields keep `out` when absent; required ones report their absence. Each returns
    // true when a value of the right type and within its range was read; nothing outside the
    // range is ever converted.
    bool Int(const Json& object, const char* key, const std::string& path, int& out,
             Range<int> range, bool required = false);
    bool Float(const Json& object, const char* key, const std::string& path, float& out,
               Range<double> range, bool required = false);
    bool Text(const Json& object, const char* key, const std::string& path, std::string& out,
              bool required = false);
    // A point is [x, y] or [x, y, z]. Coordinates beyond a float's range read as its largest
    // value, so a bounds check on the point still sees them as far away.
    bool Point(const Json& value, const std::string& path, Vec3& out);
    // Reports every key not in `known`, so a misspelt field does not silently keep its default.
    void OnlyKeys(const Json& object, const std::string& path,
                  std::initializer_list<std::string_view> known);

    static std::string Join(const std::string& path, std::string_view key);
    static std::string Index(const std::string& path, size_t index);
    // The shortest text of a number: "0.05", "120".
    static std::string Number(double value);

private:
    const Json* Field(const Json& object, const char* key, const std::string& path, bool required,
                      const char* expected);

    std::string fileName_;
    std::vector<std::string>& errors_;
};
