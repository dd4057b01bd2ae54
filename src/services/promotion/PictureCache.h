#pragma once
#include <optional>
#include <string>

#include "platform/Image.h"

// Promotion pictures kept on the device, one file per picture name, in a folder of their own
// under the data folder. Two addresses that end in the same file name share one file. Only a
// name of safe characters is used, so no address can reach the preference store or leave the
// folder; an address without one is never cached.
class PictureCache {
public:
    static constexpr const char* kFolderName = "promotion_cache";
    static constexpr size_t kMaxNameLength = 100;
    static constexpr size_t kMaxPictureBytes = 1 << 20;

    // An empty data folder caches nothing (runs that keep to memory).
    explicit PictureCache(const std::string& dataFolder);

    // The last segment of the address's path, query and fragment left out, when it is made of
    // letters, digits, '-', '_' and '.', does not start with a dot and is not too long.
    static std::optional<std::string> FileNameFor(const std::string& url);
    std::optional<std::string> PathFor(const std::string& url) const;

    // A stored file of the right size is there; what it holds was checked when it was stored.
    bool IsCached(const std::string& url) const;
    // Keeps `bytes` only when they decode to a picture within the limits; a file half written
    // never takes the place of a good one.
    bool Store(const std::string& url, const std::string& bytes) const;
    // The stored picture, decoded; none when it is missing or no longer decodes.
    std::optional<Image> Load(const std::string& url) const;

private:
    std::string folder_;
};
