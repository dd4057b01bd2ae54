#pragma once
#include <memory>

#include "platform/EngineFixture.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/MemoryPrefsStore.h"
#include "services/ads/AdController.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "shell/core/RunState.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Rubies.h"

// A headless game with the persistent advertising controller on a simulated network that
// loads in half a second and plays two-second videos, and a new player's preferences.
struct AdsWorld {
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kVideoSeconds = 2;

    explicit AdsWorld(SimulatedAdNetwork::Config config = {.loadSeconds = kLoadSeconds,
                                                           .videoSeconds = kVideoSeconds}) {
        Preferences::SetStore(&store, nullptr);
        network = SimulatedAdNetwork::Create(config);
        Object& services = fx.scene().CreateObject("Services");
        fx.engine.DontDestroyOnLoad(services);
        ads = &services.AddComponent<AdController>();
        ads->UseSdk(network);
        fx.engine.Step();
        fx.engine.RunFor(static_cast<float>(config.loadSeconds));
    }
    ~AdsWorld() { Preferences::SetStore(nullptr, nullptr); }
    RunState& run() { return RunState::Of(fx.engine); }

    template <class Button>
    Button& AddButton() {
        Button& button = fx.scene().CreateObject("RubyVideoButton").AddComponent<Button>();
        fx.engine.Step();
        return button;
    }
    // The scene's button of that kind, which AddButton made.
    template <class Button>
    Button& Find() {
        return *Button::In(fx.scene());
    }
    AdOverlay& Overlay() { return *ads->object().GetComponent<AdOverlay>(); }
    // A press and a release at a world point.
    void Tap(Vec3 world) {
        Vec3 screen = fx.engine.camera().WorldToScreen(world);
        fx.engine.input().PointerDown(screen.x, screen.y);
        fx.engine.Step();
        fx.engine.input().PointerUp(screen.x, screen.y);
        fx.engine.Step();
    }
    // Plays the video to its end, closes it and waits for the next one to load.
    void WatchToTheEnd() {
        fx.engine.RunFor(static_cast<float>(kVideoSeconds) + 0.1f);
        Tap(Overlay().CloseButtonCenter());
        fx.engine.RunFor(static_cast<float>(kLoadSeconds) + 0.1f);
    }
    int Balance() const { return Rubies::GetBalance(); }

    MemoryPrefsStore store;
    EngineFixture fx;
    std::shared_ptr<SimulatedAdNetwork> network;
    AdController* ads = nullptr;
};
