#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

DataFolderLock::DataFolderLock(const std::string& directory) : directory_(directory) {
    const std::string path = (std::filesystem::path(directory) / kFileName).string();
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    bool writable = fd_ >= 0;
    // A folder that cannot be written can still be locked through a lock file already there;
    // without one, no copy can write to it either, so there is nothing to guard.
    if (!writable) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        if (heldElsewhere_) {
            char text[32] = {};
            ssize_t n = pread(fd_, text, sizeof text - 1, 0);
            char* end = nullptr;
            long pid = n > 0 ? std::strtol(text, &end, 10) : 0;
            if (pid > 0) otherProcess_ = pid;
        }
        close(fd_);
        fd_ = -1;
        return;
    }
    if (writable) {
        // For a person looking at the folder, and for the second copy's message.
        std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
        if (ftruncate(fd_, 0) == 0) {
            [[maybe_unused]] ssize_t written = pwrite(fd_, pid.data(), pid.size(), 0);
        }
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

std::string DataFolderLock::Message() const {
    std::string who = otherProcess_ ? " (process " + std::to_string(*otherProcess_) + ")" : "";
    return "Chainshot is already running" + who + " with the data folder " + directory_ +
           "; only one copy can use it at a time, so neither overwrites the other's progress.";
}
