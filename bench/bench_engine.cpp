#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"

namespace {
// Drifts its object a little every step inside a box, as balls and items do.
struct Drifter : Component {
    float vx = 0, vy = 0, halfW = 0, halfH = 0;
    void Update() override {
        Vec3 p = object().localPosition;
        p.x += vx;
        p.y += vy;
        if (p.x < -halfW || p.x > halfW) vx = -vx;
        if (p.y < -halfH || p.y > halfH) vy = -vy;
        object().localPosition = p;
    }
};

// One engine step with N ball-sized trigger volumes. The field grows with N so that the
// density stays that of a busy level (250 balls on the play field): cost should grow linearly.
void EngineStepWithTriggers(benchmark::State& state) {
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, 1);
    const int count = static_cast<int>(state.range(0));
    const float grow = std::sqrt(static_cast<float>(count) / 250.f);
    const float halfW = 5.6f * grow, halfH = 3.1f * grow;
    engine.RegisterScene(0, [=, &engine](Scene& s) {
        for (int i = 0; i < count; ++i) {
            Object& o = s.CreateObject("ball");
            o.localPosition = {engine.random().Range(-halfW, halfW),
                               engine.random().Range(-halfH, halfH), 0};
            o.collider = Collider::MakeSphere(0.26f);
            auto& d = o.AddComponent<Drifter>();
            d.halfW = halfW;
            d.halfH = halfH;
            d.vx = engine.random().Range(-0.02f, 0.02f);
            d.vy = engine.random().Range(-0.02f, 0.02f);
        }
    });
    engine.LoadSceneNow(0);
    engine.Steps(5);
    for (auto _ : state)
        engine.Step();
    state.SetComplexityN(count);
    state.counters["overlaps"] = static_cast<double>(engine.physics().OverlapCount());
}
}  // namespace

BENCHMARK(EngineStepWithTriggers)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

BENCHMARK_MAIN();
