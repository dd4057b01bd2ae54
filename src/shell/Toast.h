/*
 * Declares a component that pairs each message with a time and holds waiting messages in a
 * first-in, first-out queue. Draw is const, so changes to the shown message, its width and the
 * isShowing flag have to come from the other methods.
 */
#pragma once
#include <queue>
#include <string>

#include "platform/Component.h"

class Animator;
class Object;

// Short messages shown one at a time, in the order they were asked for.
class Toast : public Component {
public:
    struct AToast {
        std::string msg;
        float time;
    };

    static Toast* instance;

    Object* backgroundTransform = nullptr;
    Object* messageTransform = nullptr;
    bool isShowing = false;
    std::queue<AToast> queue;

    void Awake() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

    void ShowMessage(const std::string& msg, float time);
    // The reference points into this component, so copy the text if it must outlast the toast or
    // its next change.
    const std::string& CurrentMessage() const { return message_; }
    float BackgroundWidth() const { return backgroundWidth_; }

private:
    void ShowNext();
    void Hide();
    void CompleteHiding();

    Animator* animator_ = nullptr;
    std::string message_;
    float backgroundWidth_ = 0;  // design pixels
    double flagChangedAt_ = 0;
};
