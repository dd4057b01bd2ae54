// Preference writes are committed one by one on the main thread, so each must fit in a frame
// with room to spare; reads happen in menus and at level start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/PrefsCipher.h"
#include "platform/store/SqlitePrefsStore.h"
#include "shell/CPlayerPrefs.h"

namespace {

class PrefsOnDisk {
public:
    PrefsOnDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chainshot-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_.emplace(dir_);
        cipher_ = PrefsCipher::ForStore(*store_, "bench password");
        CPlayerPrefs::SetStore(&*store_, &*cipher_);
    }
    ~PrefsOnDisk() {
        CPlayerPrefs::SetStore(nullptr, nullptr);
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
    for (auto _ : state) CPlayerPrefs::SetInt("coins", ++value);
}
BENCHMARK(BM_SetIntCommitted)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
    PrefsOnDisk prefs;
    for (int level = 1; level <= 200; ++level) {
        CPlayerPrefs::SetInt("num_star_level_" + std::to_string(level), level % 4);
    }
    for (auto _ : state) benchmark::DoNotOptimize(CPlayerPrefs::GetInt("num_star_level_120", 0));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
