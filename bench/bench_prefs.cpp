// Preference writes are committed one by one on the main thread, so each must fit in a frame
// with room to spare; reads happen in menus and at level start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefsCipher.h"
#include "platform/store/SqlitePrefsStore.h"
#include "shell/prefs/Preferences.h"

namespace {

class PrefsOnDisk {
public:
    PrefsOnDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chainshot-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_.emplace(dir_);
        cipher_ = PrefsCipher::ForStore(*store_, "bench password");
        Preferences::SetStore(&*store_, &*cipher_);
    }
    ~PrefsOnDisk() {
        Preferences::SetStore(nullptr, nullptr);
        cipher_.reset();
        store_.reset();
        std::filesystem::remove_all(dir_);
    }

private:
    std::string dir_;
    std::optional<SqlitePrefsStore> store_;
    std::optional<PrefsCipher> cipher_;
};

void BM_SetIntCommitted(benchmark::State& state) {
    PrefsOnDisk prefs;
    int value = 0;
    for (auto _ : state)
        Preferences::SetInt("coins", ++value);
}
BENCHMARK(BM_SetIntCommitted)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The slowest writes matter as much as the typical one: a write that stalls shows as a dropped
// frame. Each write is timed on its own and the tail reported, in microseconds.
void BM_SetIntCommittedTail(benchmark::State& state) {
    PrefsOnDisk prefs;
    std::vector<double> micros;
    int value = 0;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        Preferences::SetInt("coins", ++value);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double share) {
        return micros[static_cast<size_t>(share * (micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_SetIntCommittedTail)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_GetInt(benchmark::State& state) {
    PrefsOnDisk prefs;
    for (int level = 1; level <= 200; ++level) {
        Preferences::SetInt("num_star_level_" + std::to_string(level), level % 4);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Preferences::GetInt("num_star_level_120", 0));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
