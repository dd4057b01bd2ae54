#include <benchmark/benchmark.h>

#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/ChainScene.h"
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"

namespace {

// A long serpentine, so that even the longest chain fits with room to roll.
std::vector<Vec3> Serpentine(float yOffset) {
    std::vector<Vec3> nodes;
    for (int row = 0; row < 30; ++row) {
        float y = yOffset - static_cast<float>(row) * 1.2f;
        bool rightwards = row % 2 == 0;
        for (int k = 0; k <= 6; ++k) {
            float x = -5.0f + 10.0f * static_cast<float>(rightwards ? k : 6 - k) / 6.0f;
            nodes.push_back({x, y});
        }
    }
    return nodes;
}

// Chain movement of both paths of a two-path level, each holding `balls` balls in one moving
// segment: the controllers' per-frame work, without the rest of the engine step.
void ChainMovementTwoPaths(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, 1);
    LevelDefinition level;
    level.numPaths = 2;
    level.speed = 0.5f;
    level.paths = {Serpentine(0), Serpentine(-40)};
    engine.RegisterScene(2, [&level](Scene& s) { ChainScene::Build(s, level); });
    engine.LoadSceneNow(2);
    engine.Step();  // set-up: the paths exist from here on

    std::vector<Chain*> paths = engine.scene().FindComponents<Chain>();
    std::vector<Ball*> heads;
    for (Chain* path : paths) {
        for (int i = 0; i < balls; ++i)
            path->Spawn(i == 0, BallKind::Red);
        heads.push_back(path->spheres.front().Get());
    }
    // Unroll the chains from the entry quickly, then cruise.
    for (Ball* h : heads)
        h->SetSpeedAtOnce(40.0f);
    while (paths[0]->spheres.back()->Position() == paths[0]->path().Waypoints()[0]) {
        for (Chain* path : paths)
            path->Update();
    }
    for (Ball* h : heads)
        h->SetSpeedAtOnce(level.speed);

    int frames = 0;
    for (auto _ : state) {
        for (Chain* path : paths)
            path->Update();
        // Turn the chains round now and then so they never reach the hole.
        if (++frames % 600 == 0) {
            for (Ball* h : heads)
                h->SetDirection(-h->direction());
        }
    }
    state.SetComplexityN(balls);
    state.counters["balls"] = static_cast<double>(2 * balls);
}
BENCHMARK(ChainMovementTwoPaths)->Arg(25)->Arg(50)->Arg(100)->Arg(150)->Arg(300)->Complexity();

}  // namespace

BENCHMARK_MAIN();
