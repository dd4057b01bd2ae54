// Whole-process figures against the floor of our stack (bench/startup_floor: SDL initialised,
// the window and renderer opened, one frame presented): the time from start to the first
// frame of the home screen, with the process's peak memory there, and the peak memory of level
// 11 played by the bot for ten seconds of game time. Each iteration runs the game and the floor
// one after the other, so a machine that slows down slows both; the counters are medians.
//
// Needs a display: SDL_VIDEODRIVER=offscreen, or DISPLAY of a running X server.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double wallMs = 0;
    double peakMiB = 0;
};

// Starts the program, waits for it, and reads its own wall time and peak memory.
Run RunProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void AgainstTheFloor(benchmark::State& state, const std::vector<std::string>& game) {
    std::vector<double> wall, peak, floorWall, floorPeak, ratio;
    for (auto _ : state) {
        Run a = RunProcess(game);
        Run b = RunProcess({STARTUP_FLOOR});
        wall.push_back(a.wallMs), peak.push_back(a.peakMiB);
        floorWall.push_back(b.wallMs), floorPeak.push_back(b.peakMiB);
        ratio.push_back(b.wallMs > 0 ? a.wallMs / b.wallMs : 0);
    }
    state.counters["wall_ms"] = Median(wall);
    state.counters["floor_wall_ms"] = Median(floorWall);
    state.counters["wall_vs_floor"] = Median(ratio);
    state.counters["peak_MiB"] = Median(peak);
    state.counters["above_floor_MiB"] = Median(peak) - Median(floorPeak);
}

// A data folder of the benchmark's own, so no player's progress is touched.
const std::string& DataDir() {
    static const std::string dir = [] {
        std::string pattern = "/tmp/chainshot-bench-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
    return dir;
}

void BM_HomeScreenFirstFrame(benchmark::State& state) {
    AgainstTheFloor(state, {CHAINSHOT_BINARY, "--data-dir", DataDir(), "--frames", "1"});
}
BENCHMARK(BM_HomeScreenFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_Level11TenSeconds(benchmark::State& state) {
    AgainstTheFloor(state, {CHAINSHOT_BINARY, "--data-dir", DataDir(), "--level", "12", "--bot",
                            "--frames", "600"});
}
BENCHMARK(BM_Level11TenSeconds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Without a display of its own the window opens offscreen; sound goes to a device that
    // plays nothing, so clips are made as on a player's machine.
    if (!getenv("DISPLAY") && !getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
