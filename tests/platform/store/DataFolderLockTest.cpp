/*
 * Checks that one holder at a time gets a data folder, across processes and within one. A forked
 * child takes the lock and reports over a pipe, then sleeps while the parent tries the same
 * folder. Killing that child frees the folder for the next lock.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/Confined.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/TempDir.h"

namespace {

// Starts a process that holds the folder's lock until it is killed.
pid_t HoldInAnotherProcess(const std::string& dir) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        DataFolderLock lock(dir);
        char ok = lock.HeldElsewhere() ? 'n' : 'y';
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        // The lock object stays alive while the child sleeps here.
        pause();
        _exit(0);
    }
    char ok = 0;
    // This read blocks until the child has tried for the lock, so the caller cannot get there
    // first.
    if (read(ready[0], &ok, 1) != 1 || ok != 'y') return -1;
    close(ready[0]);
    close(ready[1]);
    return child;
}

TEST(DataFolderLock, ASecondCopyIsKeptOutUntilTheFirstHasGone) {
    TempDir dir;
    pid_t first = HoldInAnotherProcess(dir.path());
    ASSERT_GT(first, 0);
    {
        DataFolderLock second(dir.path());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_EQ(second.OtherProcess(), first);
        EXPECT_NE(second.Message().find("already running (process " + std::to_string(first)),
                  std::string::npos)
            << second.Message();
        EXPECT_NE(second.Message().find(dir.path()), std::string::npos);
    }
    // Killed, as a crash would end it: the lock goes with the process.
    kill(first, SIGKILL);
    // kill returns before the process is gone, so wait for its end before trying the lock again.
    waitpid(first, nullptr, 0);
    DataFolderLock next(dir.path());
    EXPECT_FALSE(next.HeldElsewhere());
    EXPECT_TRUE(DataFolderLock(dir.path()).HeldElsewhere()) << "now it holds the folder";
}

// The first lock object creates the lock file while the folder is still writable.
TEST(DataFolderLock, AFolderNoCopyCanWriteIsStillGuardedByItsLockFile) {
    TempDir dir;
    { DataFolderLock made(dir.path()); }
    std::string seen = RunConfined(dir.path(), Confinement::ReadOnlyFolder, [&] {
        DataFolderLock first(dir.path());
        DataFolderLock second(dir.path());
        return std::string(first.HeldElsewhere() ? "first out" : "first in") +
               (second.HeldElsewhere() ? ", second out" : ", second in");
    });
    EXPECT_EQ(seen, "first in, second out");
}

}  // namespace
