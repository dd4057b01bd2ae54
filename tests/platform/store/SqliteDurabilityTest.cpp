#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/TempDir.h"

namespace {

// More than the test ever waits for: the writer is always killed mid-run.
constexpr int kWrites = 1000000;

// Writes a run of values and reports each one through the pipe once its write returned.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int reportFd) {
    SqlitePrefsStore store(dir);
    for (int i = 0; i < kWrites; ++i) {
        bool ok = store.SetText("key_" + std::to_string(i), "value " + std::to_string(i)) &&
                  store.SetInteger("counter", i);
        if (!ok) _exit(2);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
}

TEST(SqliteDurability, KillingTheWriterLosesNoReturnedWrite) {
    TempDir dir;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        WriteUntilKilled(dir.path(), pipeFds[1]);
    }
    close(pipeFds[1]);

    std::mt19937 random(std::random_device{}());
    const int killAfter = std::uniform_int_distribution<int>(20, 3000)(random);
    int lastReported = -1;
    int index = 0;
    while (lastReported + 1 < killAfter && read(pipeFds[0], &index, sizeof index) == sizeof index) {
        lastReported = index;
    }
    kill(child, SIGKILL);
    // Reports already in the pipe were writes that had returned too.
    while (read(pipeFds[0], &index, sizeof index) == sizeof index)
        lastReported = index;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
    ASSERT_GE(lastReported, 0);

    SqlitePrefsStore reopened(dir.path());
    for (int i = 0; i <= lastReported; ++i) {
        ASSERT_EQ(reopened.GetText("key_" + std::to_string(i)), "value " + std::to_string(i))
            << "write " << i << " of " << lastReported << " was lost";
    }
    // The counter may be one ahead: that write returned but was not reported yet.
    EXPECT_GE(reopened.GetInteger("counter").value_or(-1), lastReported);
}

}  // namespace
