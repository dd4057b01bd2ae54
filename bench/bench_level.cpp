// A whole level played headless by the bot: the measure of how much faster than real time a
// level simulates. The counter "speedup" is game seconds per wall second. Every shipped level
// is swept, so a change that slows the busiest ones (12 and 13) shows.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "tools/runners/LevelRunner.h"

namespace {

void BM_BotPlaysLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double simSeconds = 0, wallMs = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        NullRender render;
        NullAudio audio;
        Engine engine(render, audio, seed);
        LevelRunner::Options options;
        options.level = level;
        options.seed = seed++;
        LevelRunner::Report report = LevelRunner::Run(engine, options);
        simSeconds += report.simSeconds;
        wallMs += report.wallMs;
        benchmark::DoNotOptimize(report.score);
    }
    state.counters["speedup"] = wallMs > 0 ? simSeconds * 1000.0 / wallMs : 0;
    state.counters["sim_s"] = benchmark::Counter(simSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotPlaysLevel)->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
