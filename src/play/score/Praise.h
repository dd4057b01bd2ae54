#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/TextureId.h"

class Animator;

// The praise word that pops up for successive explosions. One word at a time: a request
// while one is still showing is dropped (its points are delivered anyway).
class Praise : public Component {
public:
    enum class Type { ThreeHit, FourHit, GoodJob, Great, WellDone, Excellent, Awesome };
    static constexpr float SHOW_TIME = 1.2f;

    Animator* anim = nullptr;
    // Picture and word per praise kind, indexed by Type.
    std::vector<TextureId> sprites;
    std::vector<std::string> words = {"Three hit!", "Four hit!",  "Good job!", "Great!",
                                      "Well done!", "Excellent!", "Awesome!"};
    TextureId picture;

    void DoTask(Type type);
    bool IsIdle() const;
    // The word on show, empty when idle.
    const std::string& ShownWord() const;

    void Awake() override;
    void Draw(DrawList& out) const override;

private:
    std::string word_;
};
