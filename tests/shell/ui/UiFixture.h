#pragma once
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "shell/core/WallClock.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Settings.h"

// A headless engine with fresh preferences, a controllable wall clock, captured log lines and
// helpers that act as the player: tap a point, press the back key.
struct UiFixture : EngineFixture {
    double now = 1'000'000;
    std::vector<std::string> log;
    Log::Sink previousSink;

    UiFixture() {
        Preferences::DeleteAll();
        Settings::Clear();
        WallClock::SetForTesting([this] { return now; });
        previousSink = Log::SetSink([this](const std::string& line) { log.push_back(line); });
    }
    ~UiFixture() {
        Log::SetSink(previousSink);
        WallClock::SetForTesting(nullptr);
        Settings::Clear();
        Preferences::DeleteAll();
    }

    // Press in one step, release in the next, at a world point.
    void Tap(Vec3 world) {
        Vec3 px = engine.camera().WorldToScreen(world);
        engine.input().PointerDown(px.x, px.y);
        engine.Step();
        engine.input().PointerUp(px.x, px.y);
        engine.Step();
    }
    void Tap(const Object& o) { Tap(o.Position()); }
    void Back() {
        engine.input().BackPressed();
        engine.Step();
    }
    void Seconds(float s) { engine.RunFor(s); }
};
