/*
 * Runs the game by fixed steps around one current scene, which exists from construction on. A
 * scene change asked for with LoadScene waits in `pendingScene_` until the next Step, so the
 * running step finishes with the scene it began with. Draw rebuilds the draw list from the scene,
 * and that list stays readable until the next Draw.
 */
#include "platform/Engine.h"

#include <cassert>

#include "platform/Log.h"
#include "platform/Render.h"

Engine::Engine(Render& render, Audio& audio, uint64_t seed)
    : render_(render), audio_(audio), random_(seed) {
    scene_ = std::make_unique<Scene>(*this, -1);
}

Engine::~Engine() {
    // Routines and tweens refer to components; they go before the scene does.
    routines_.Clear();
    tweens_.Clear();
    scene_.reset();
}

void Engine::RegisterScene(int buildIndex, SceneBuilder builder) {
    builders_[buildIndex] = std::move(builder);
}

void Engine::LoadScene(int buildIndex) {
    pendingScene_ = buildIndex;
}

void Engine::LoadSceneNow(int buildIndex) {
    pendingScene_.reset();
    SwitchScene(buildIndex);
}

void Engine::SwitchScene(int buildIndex) {
    auto next = std::make_unique<Scene>(*this, buildIndex);
    // Persistent objects must leave before the old scene is destroyed below, or they would go with
    // it.
    scene_->MovePersistentTo(*next);
    physics_.Clear();
    std::swap(scene_, next);
    next.reset();  // the old scene's objects are destroyed here
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) {
        Log::Error("No scene is registered for build index " + std::to_string(buildIndex));
    } else {
        it->second(*scene_);
    }
    scene_->NotifyLoaded();
}

void Engine::Step() {
    ++frame_;
    if (pendingScene_) {
        int index = *pendingScene_;
        // Cleared before the switch, so a LoadScene call made while the new scene is being built
        // stays pending for the next step.
        pendingScene_.reset();
        SwitchScene(index);
    }
    for (size_t i = 0; i < frameStartHooks_.size(); ++i) {
        frameStartHooks_[i]();
    }
    input_.BeginStep();
    physics_.Step(*scene_);
    scene_->StartPending();
    scene_->UpdateAll();
    routines_.RunDue(frame_);
    tweens_.Step(kDeltaTime);
    scene_->FlushDestroyed(frame_);
}

void Engine::Steps(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

void Engine::Draw() {
    drawList_.Clear();
    scene_->DrawAll(drawList_);
    render_.Present(drawList_, camera_);
}

void Engine::ApplicationPause(bool paused) {
    scene_->ApplicationPause(paused);
}
