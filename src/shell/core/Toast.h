#pragma once
#include <queue>
#include <string>

#include "platform/Component.h"
#include "platform/Scene.h"

class Animator;
class Object;

// Short messages shown one at a time, in the order they were asked for.
class Toast : public Component {
public:
    struct AToast {
        std::string msg;
        float time;
    };

    // The scene's toast, or null in a scene without one.
    static Toast* In(const Scene& scene) { return scene.FindComponent<Toast>(); }

    Object* backgroundTransform = nullptr;
    Object* messageTransform = nullptr;
    bool isShowing = false;
    std::queue<AToast> queue;

    void Awake() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

    void ShowMessage(const std::string& msg, float time);
    // Keeps a message for the toast of the run's next scene, shown as soon as that scene
    // starts: how a screen that must be left tells the player why.
    static void ShowOnNextScene(Engine& engine, const std::string& msg);
    // A notice from the preference store, which is one per process: shown by the toast on
    // screen now for `seconds`, else by the next toast that starts.
    static void ShowStoreNotice(const std::string& msg, float seconds);
    void Start() override;
    const std::string& CurrentMessage() const { return message_; }
    float BackgroundWidth() const { return backgroundWidth_; }

private:
    // The toast on screen for the store's notices, and a notice that found none; they go with
    // the store, which is one per process.
    static inline Toast* onScreen_ = nullptr;
    static inline std::string storeNotice_;
    static constexpr float kNextSceneSeconds = 4.0f;
    void ShowNext();
    void Hide();
    void CompleteHiding();

    Animator* animator_ = nullptr;
    std::string message_;
    float backgroundWidth_ = 0;  // design pixels
    double flagChangedAt_ = 0;
};
