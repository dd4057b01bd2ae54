#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/GameTime.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

class Render;
class Audio;

// The frame loop. One Step is 1/60 s of game time:
// scene change → frame-start hooks → input → trigger contacts → Start → Update → routines →
// tweens → removals. Drawing is separate and only reads.
class Engine {
public:
    static constexpr float kDeltaTime = GameTime::kDeltaTime;
    using SceneBuilder = std::function<void(Scene&)>;

    Engine(Render& render, Audio& audio, uint64_t seed = 1);
    Engine(const Engine&) = delete;
    ~Engine();

    void RegisterScene(int buildIndex, SceneBuilder builder);
    // Replaces the current scene at the start of the next step; persistent objects stay.
    void LoadScene(int buildIndex);
    // Builds a scene now; for start-up and tests.
    void LoadSceneNow(int buildIndex);
    Scene& scene() { return *scene_; }
    int SceneIndex() const { return scene_->BuildIndex(); }
    void DontDestroyOnLoad(Object& object) { scene_->MarkPersistent(object); }

    void Step();
    void Steps(int count);
    void RunFor(float seconds) { Steps(GameTime::StepsFor(seconds)); }
    // Records what the scene shows and hands it to the renderer.
    void Draw();
    const DrawList& LastDrawList() const { return drawList_; }

    int64_t frame() const { return frame_; }
    double Time() const { return GameTime::SecondsOf(frame_); }

    Random& random() { return random_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Physics& physics() { return physics_; }
    TweenManager& tweens() { return tweens_; }
    RoutineRunner& routines() { return routines_; }
    Render& render() { return render_; }
    Audio& audio() { return audio_; }

    // Work handed over from other threads (downloads, ad events) runs here, on the main thread.
    void AddFrameStartHook(std::function<void()> hook) {
        frameStartHooks_.push_back(std::move(hook));
    }
    void ApplicationPause(bool paused);

    // What the layers above keep for this engine's whole run, one value of each type, made on
    // first use and gone with the engine: one engine is one run, so runs never share it.
    template <class T>
    T& RunValue() {
        // The address of this function's own constant stands for the type.
        static const char key = 0;
        std::shared_ptr<void>& slot = runValues_[&key];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    friend class Scene;
    void SwitchScene(int buildIndex);

    Render& render_;
    Audio& audio_;
    Random random_;
    Input input_;
    Camera camera_;
    Physics physics_;
    TweenManager tweens_;
    RoutineRunner routines_;
    std::map<const void*, std::shared_ptr<void>> runValues_;
    // The ids of this engine's objects and the registration order of its components, across
    // its scenes; counted per engine, so what one engine makes never shifts another's.
    uint64_t nextObjectId_ = 1;
    uint64_t nextComponentSerial_ = 1;
    DrawList drawList_;
    std::map<int, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingScene_;
    std::vector<std::function<void()>> frameStartHooks_;
    int64_t frame_ = 0;
};
