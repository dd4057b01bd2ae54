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

    JsonFieldReader(std::string fileName, std::vector<std::string>& errors)
        : fileName_(std::move(fileName)), errors_(errors) {}

    void Error(const std::string& field, const std::string& expected);
    void Error(const std::string& field, const std::string& expected, const Json& got);
    // The whole file, not one field.
    void FileError(const std::string& expected);

    // Optional fields keep `out` when absent; required ones report their absence. Each returns
    // true when a value of the right type was read.
    bool Int(const Json& object, const char* key, const std::string& path, int& out,
             bool required = false);
    bool Float(const Json& object, const char* key, const std::string& path, float& out,
               bool required = false);
    bool Text(const Json& object, const char* key, const std::string& path, std::string& out,
              bool required = false);
    // A point is [x, y] or [x, y, z].
    bool Point(const Json& value, const std::string& path, Vec3& out);
    // Reports every key not in `known`, so a misspelt field does not silently keep its default.
    void OnlyKeys(const Json& object, const std::string& path,
                  std::initializer_list<std::string_view> known);

    static std::string Join(const std::string& path, std::string_view key);
    static std::string Index(const std::string& path, size_t index);

  private:
    const Json* Field(const Json& object, const char* key, const std::string& path, bool required,
                      const char* expected);

    std::string fileName_;
    std::vector<std::string>& errors_;
};
