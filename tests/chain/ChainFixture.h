#pragma once
#include <functional>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/ChainScene.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "shell/core/RunState.h"

// A headless level scene with chain controllers, stepped frame by frame.
class ChainFixture {
public:
    static constexpr int kLevelScene = 2;

    explicit ChainFixture(const LevelDefinition& level, uint64_t seed = 7)
        : engine_(render_, audio_, seed) {
        engine_.RegisterScene(kLevelScene, [this, level](Scene& s) {
            ChainScene::Build(s, level);
            LevelScope::In(s)->events.ballFell = [this](Ball&) { ++fallen; };
        });
        engine_.LoadSceneNow(kLevelScene);
        // Controllers start (set-up, paths, wave schedule) on the first step.
        engine_.Step();
    }
    Engine& engine() { return engine_; }
    // The calls the chain makes upwards, for a scenario to record.
    ChainEvents& events() { return state().events; }
    LevelState& state() { return *LevelScope::In(engine_.scene()); }
    PlayState& play() { return state().play; }
    RunState& run() { return RunState::Of(engine_); }
    LevelWideEffects& effects() { return *engine_.scene().FindComponent<LevelWideEffects>(); }
    Chain& path(int i = 0) {
        for (Chain* c : engine_.scene().FindComponents<Chain>()) {
            if (c->index == i) return *c;
        }
        throw std::runtime_error("no such path");
    }
    void Steps(int n) { engine_.Steps(n); }
    void RunFor(float seconds) { engine_.RunFor(seconds); }
    // Steps until `done` holds or `maxSeconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        int frames = GameTime::StepsFor(maxSeconds);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_.Step();
        }
        return done();
    }
    std::vector<Ball*> Balls(int i = 0) {
        std::vector<Ball*> out;
        for (auto& r : path(i).balls)
            out.push_back(r.Get());
        return out;
    }

    int fallen = 0;

private:
    NullRender render_;
    NullAudio audio_;
    Engine engine_;
};

// A level on a long gentle path with no waves unless a test adds them.
inline LevelDefinition TestLevel(std::vector<Wave> waves = {}, float speed = 0.5f) {
    LevelDefinition a;
    a.speed = speed;
    a.colourCount = 4;
    a.waves = std::move(waves);
    a.launcherPosition = {0, -2.5f};
    a.paths = {{{-5, 2.5f},
                {-1, 2.6f},
                {3, 2.4f},
                {5, 1.2f},
                {3, 0},
                {-1, 0.1f},
                {-4.5f, -0.5f},
                {-4, -1.8f},
                {0, -1.7f},
                {4.5f, -1.5f}}};
    return a;
}

inline Wave RandomWaveOf(int from, int to) {
    Wave w;
    w.minBalls = from;
    w.maxBalls = to;
    return w;
}

inline Wave ListedWave(std::string tokens) {
    Wave w;
    w.ballList = std::move(tokens);
    return w;
}
