#include "shell/core/CUtils.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "shell/core/InterfaceCamera.h"
#include "shell/core/ScreenFader.h"
#include "shell/core/WallClock.h"
#include "shell/ui/PointerRouter.h"

int CUtils::RngIndex(size_t count) {
    return Rng().Range(0, static_cast<int>(count));
}

int CUtils::ChooseRandomWithProbs(const std::vector<float>& weights) {
    return ChooseRandomWithProbs(weights, Rng().Value());
}

int CUtils::ChooseRandomWithProbs(const std::vector<float>& weights, float r) {
    if (weights.empty()) return -1;
    float sum = 0;
    for (float w : weights) {
        sum += w;
    }
    float x = sum * r;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (x < weights[i]) return static_cast<int>(i);
        x -= weights[i];
    }
    // r = 1 or rounding: the last index.
    return static_cast<int>(weights.size()) - 1;
}

Vec3 CUtils::GetMiddlePoint(Vec3 begin, Vec3 end, float delta) {
    Vec3 d = end - begin;
    Vec3 m = begin + d * 0.5f;
    Vec3 p(-d.y, d.x, 0);
    float len = p.Length();
    p = len > 0.00001f ? p / len : Vec3{};
    return m + p * delta;
}

Random& CUtils::Rng() {
    if (Engine::HasInstance()) return Engine::Instance().random();
    static Random fallback(12345);
    return fallback;
}

double CUtils::GetCurrentTime() {
    // Local wall-clock time, so changing the device clock or zone moves it, as the waiting
    // periods expect; tests replace the clock there.
    return WallClock::Now();
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader && ScreenFader::instance) {
        ScreenFader::instance->GotoScene(sceneIndex);
    } else {
        DoLoadScene(sceneIndex);
    }
}

void CUtils::DoLoadScene(int sceneIndex) {
    Engine::Instance().LoadScene(sceneIndex);
}

void CUtils::ReloadScene(bool useScreenFader) {
    LoadScene(Engine::Instance().SceneIndex(), useScreenFader);
}

bool CUtils::IsPointerOverUIObject() {
    Engine& e = Engine::Instance();
    Vec3 p = e.camera().ScreenToWorld(e.input().PointerX(), e.input().PointerY());
    return PointerRouter::AnyAt(e.scene(), p);
}

bool CUtils::IsOutOfScreen(Vec3 pos, float padding) {
    float w = InterfaceCamera::instance->width, h = InterfaceCamera::instance->height;
    return pos.x < -(w + padding) || pos.x > w + padding || pos.y < -(h + padding) ||
           pos.y > h + padding;
}

std::vector<Object*> CUtils::GetChildren(Object& parent) {
    return parent.Children();
}

std::vector<Object*> CUtils::GetActiveChildren(Object& parent) {
    std::vector<Object*> out;
    for (Object* c : parent.Children()) {
        if (c->IsActiveSelf()) out.push_back(c);
    }
    return out;
}
