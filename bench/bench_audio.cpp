// Start-up cost of the synthesised sounds and music: everything is made before the first frame.
#include <benchmark/benchmark.h>

#include "sounds/MusicTracks.h"
#include "sounds/SoundBank.h"

static void BM_SynthesiseEverything(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SoundBank::Synthesise());
}
BENCHMARK(BM_SynthesiseEverything)->Unit(benchmark::kMillisecond);

// The longest single job, which bounds the start-up however many cores there are.
static void BM_HomeTrack(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MusicTracks::Home());
}
BENCHMARK(BM_HomeTrack)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
