#include "shell/core/CUtils.h"

#include "platform/Object.h"
#include "shell/core/InterfaceCamera.h"
#include "shell/core/WallClock.h"

Vec3 CUtils::GetMiddlePoint(Vec3 begin, Vec3 end, float delta) {
    Vec3 d = end - begin;
    Vec3 m = begin + d * 0.5f;
    Vec3 p(-d.y, d.x, 0);
    float len = p.Length();
    p = len > 0.00001f ? p / len : Vec3{};
    return m + p * delta;
}

double CUtils::GetCurrentTime() {
    // Local wall-clock time, so changing the device clock or zone moves it, as the waiting
    // periods expect; tests replace the clock there.
    return WallClock::Now();
}

bool CUtils::IsOutOfScreen(Vec3 pos, float padding) {
    float w = InterfaceCamera::instance->width, h = InterfaceCamera::instance->height;
    return pos.x < -(w + padding) || pos.x > w + padding || pos.y < -(h + padding) ||
           pos.y > h + padding;
}

std::vector<Object*> CUtils::GetActiveChildren(Object& parent) {
    std::vector<Object*> out;
    for (Object* c : parent.Children()) {
        if (c->IsActiveSelf()) out.push_back(c);
    }
    return out;
}
