/*
 * Maps a picture's address to a file in the cache folder, and writes, checks and reads that file.
 * PathFor is the gate for the rest: when it gives no path, IsCached, Store and Load all refuse.
 * Nothing is held in memory but the folder's name, so each question goes to the disk.
 */
#include "services/promotion/PictureCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Log.h"
#include "platform/PictureDecoder.h"

namespace fs = std::filesystem;

namespace {
bool SafeNameCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}
}  // namespace

// An empty data folder must stay empty here; adding the folder name would give a path at the file
// system's root.
PictureCache::PictureCache(const std::string& dataFolder)
    : folder_(dataFolder.empty() ? "" : dataFolder + "/" + kFolderName) {}

std::optional<std::string> PictureCache::FileNameFor(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    size_t scheme = path.find("://");
    if (scheme != std::string::npos) {
        // The search starts after "://", whose own slashes would otherwise count as the path's
        // start. An address with only a host ends up with no name.
        size_t pathStart = path.find('/', scheme + 3);
        path = pathStart == std::string::npos ? "" : path.substr(pathStart);
    }
    // With no slash, npos + 1 wraps to 0 and the whole text is the name. A path ending in
    // "/art/pic.png?v=2" gives "pic.png".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return std::nullopt;
    for (unsigned char c : name) {
        if (!SafeNameCharacter(c)) return std::nullopt;
    }
    return name;
}

std::optional<std::string> PictureCache::PathFor(const std::string& url) const {
    if (folder_.empty()) return std::nullopt;
    auto name = FileNameFor(url);
    if (!name) return std::nullopt;
    return folder_ + "/" + *name;
}

bool PictureCache::IsCached(const std::string& url) const {
    auto path = PathFor(url);
    if (!path) return false;
    std::error_code error;
    if (!fs::is_regular_file(*path, error)) return false;
    auto size = fs::file_size(*path, error);
    return !error && size > 0 && size <= kMaxPictureBytes;
}

bool PictureCache::Store(const std::string& url, const std::string& bytes) const {
    auto path = PathFor(url);
    if (!path) return false;
    // Size is tested first, so oversized bytes are never decoded.
    if (bytes.size() > kMaxPictureBytes || !PictureDecoder::DecodePicture(bytes)) {
        Log::Error("Promotion picture " + url + " is not a PNG or JPEG within limits; not kept");
        return false;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    // Written aside and moved into place, so a crash mid-write leaves the old file whole.
    const std::string part = *path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Error("Cannot write the promotion picture " + part);
            fs::remove(part, error);
            return false;
        }
    }
    fs::rename(part, *path, error);
    if (error) {
        // Logged before the removal, which overwrites `error`.
        Log::Error("Cannot keep the promotion picture " + *path + ": " + error.message());
        fs::remove(part, error);
        return false;
    }
    return true;
}

std::optional<Image> PictureCache::Load(const std::string& url) const {
    if (!IsCached(url)) return std::nullopt;
    // IsCached has just found a path, so the dereference is valid.
    std::ifstream in(*PathFor(url), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PictureDecoder::DecodePicture(bytes);
}
