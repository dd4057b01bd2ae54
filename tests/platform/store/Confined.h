#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

// Runs code in a child process that cannot write to a folder, the way a read-only folder or a
// full disk refuses the game, and hands back what the code returned. The child gives up root
// when it has it, since root writes through file modes.
enum class Confinement { ReadOnlyFolder, FullDisk };

inline std::string RunConfined(const std::string& dir, Confinement how,
                               const std::function<std::string()>& body) {
    namespace fs = std::filesystem;
    const auto keep = fs::status(dir).permissions();
    if (how == Confinement::ReadOnlyFolder) {
        for (const auto& entry : fs::directory_iterator(dir))
            chmod(entry.path().c_str(), 0444);
        chmod(dir.c_str(), 0555);
    }
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (how == Confinement::ReadOnlyFolder && geteuid() == 0) {
            const gid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(3);
        }
        if (how == Confinement::FullDisk) {
            // No file may grow by a byte, as on a disk with no space left.
            signal(SIGXFSZ, SIG_IGN);
            rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        }
        std::string out = body();
        ssize_t written = write(fds[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    close(fds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (how == Confinement::ReadOnlyFolder) {
        fs::permissions(dir, keep);
        for (const auto& entry : fs::directory_iterator(dir))
            chmod(entry.path().c_str(), 0644);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return out + "[child failed: " + std::to_string(status) + "]";
    }
    return out;
}
