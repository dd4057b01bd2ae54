#pragma once
#include <optional>
#include <string>

// Keeps a second copy of the game out of a data folder while the first one runs: two games on
// one progress would each write back what it had in memory over the other's (rubies spent in
// one, earned in the other), and a frame must never wait on another process. The lock is the
// operating system's and goes with the process, so a crash or kill leaves nothing stale.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "chainshot.lock";

    // Takes the lock of `directory` if no other process holds it.
    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another running copy holds the folder.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // The process id that copy wrote, when it could.
    std::optional<long> OtherProcess() const { return otherProcess_; }
    // The game's message for a second copy.
    std::string Message() const;

private:
    std::string directory_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::optional<long> otherProcess_;
};
