#pragma once
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"

// A headless engine with an empty scene, for stepping components in tests.
struct EngineFixture {
    NullRender render;
    NullAudio audio;
    Engine engine{render, audio, 7};
    EngineFixture() {
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadSceneNow(0);
    }
    Scene& scene() { return engine.scene(); }
};
