/*
 * Feeds pointer events through the engine's input to one round touch area and records its
 * callbacks as letters in a string, so a single comparison checks which callbacks ran, how often
 * and in what order. Down and Up convert a world point to screen coordinates, queue the event and
 * run one step, in which the area polls it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/EngineFixture.h"
#include "play/launcher/TouchArea.h"

namespace {

struct TouchFixture : EngineFixture {
    TouchArea* area = nullptr;
    std::string events;
    TouchFixture() {
        Object& o = scene().CreateObject("Launcher");
        // Off the origin, so an area that ignored its object's position would miss these touches.
        o.localPosition = {1, -1};
        area = &o.AddComponent<TouchArea>();
        area->radius = 0.5f;
        area->onPress = [this] { events += "D"; };
        area->onRelease = [this] { events += "U"; };
        area->onDrag = [this] { events += "d"; };
        area->onPointerClick = [this](const TouchEvent&) { events += "C"; };
    }
    Vec3 Screen(Vec3 world) { return engine.camera().WorldToScreen(world); }
    void Down(Vec3 w) {
        Vec3 s = Screen(w);
        engine.input().PointerDown(s.x, s.y);
        engine.Step();
    }
    void Up(Vec3 w) {
        Vec3 s = Screen(w);
        engine.input().PointerUp(s.x, s.y);
        engine.Step();
    }
};

TEST(TouchArea, PressDragAndReleaseOnTheAreaGiveAllCallbacks) {
    TouchFixture f;
    f.Down({1.2f, -1});
    // A step with the pointer still held gives the "d"; the press step itself gives only "D".
    f.engine.Step();
    f.Up({1.1f, -1});
    EXPECT_EQ(f.events, "DdUC");
}

TEST(TouchArea, AReleaseAwayFromTheAreaEndsThePressWithoutAClick) {
    TouchFixture f;
    f.Down({1, -1});
    f.Up({-3, 2});
    EXPECT_EQ(f.events, "DU");
}

TEST(TouchArea, APressElsewhereIsNotItsBusiness) {
    TouchFixture f;
    f.Down({-3, 2});
    f.Up({1, -1});
    EXPECT_EQ(f.events, "");
}

TEST(TouchArea, PollingTwiceInAStepHandlesTheEventsOnce) {
    TouchFixture f;
    Vec3 s = f.Screen({1, -1});
    f.engine.input().PointerDown(s.x, s.y);
    f.engine.Step();  // the area's own Update polls
    // The press was consumed by the step, so this second poll must add neither another "D" nor a
    // drag.
    f.area->Poll();
    EXPECT_EQ(f.events, "D");
}

}  // namespace
