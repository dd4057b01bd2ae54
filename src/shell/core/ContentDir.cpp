/*
 * Chooses the content folder from the environment, the install tree or the compiled-in path, in
 * that order. The environment is read on each call, while the installed folder is looked up at
 * most once and kept.
 */
#include "shell/core/ContentDir.h"

#include <cstdlib>
#include <filesystem>

#ifndef CHAINSHOT_CONTENT_DIR
#define CHAINSHOT_CONTENT_DIR "content"
#endif
#ifndef CHAINSHOT_CONTENT_FROM_BINARY
#define CHAINSHOT_CONTENT_FROM_BINARY "../share/chainshot/content"
#endif

namespace {
// The installed content, found from the binary's own path so the tree can be moved.
std::string InstalledContent() {
    std::error_code error;
    // This link to the running binary exists on Linux; where it cannot be read, the error code
    // leads to an empty answer instead of an exception.
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || binary.empty()) return {};
    std::filesystem::path content = binary.parent_path() / CHAINSHOT_CONTENT_FROM_BINARY;
    if (!std::filesystem::is_directory(content / "levels", error)) return {};
    // Normalizing folds the step upwards: /opt/bin/../share/chainshot/content becomes
    // /opt/share/chainshot/content.
    return content.lexically_normal().string();
}
}  // namespace

std::string ContentDir() {
    if (const char* env = std::getenv("CHAINSHOT_CONTENT"); env && *env) return env;
    static const std::string installed = InstalledContent();
    if (!installed.empty()) return installed;
    return CHAINSHOT_CONTENT_DIR;
}
