#pragma once
#include <string>

#include "boss/gadget/PlaySteps.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class UiText;

// The clock of a timed level: it counts whole seconds down while the level is played and, when
// none are left, ends the level as won or lost. At ten seconds left it warns the player.
class LevelClock : public Component {
public:
    static constexpr int kHurryUpAt = 10;
    static constexpr const char* kPrefix = "Timer:  ";

    int secondsLeft = 0;
    bool winsWhenTimeRunsOut = false;
    Ref<UiText> clockText;
    Ref<UiText> hurryUpText;

    // A time bonus: more seconds for a clock that is still running.
    void AddSeconds(int seconds);
    bool HasEnded() const { return ended_; }
    bool HurryingUp() const { return hurryUp_; }

    void Start() override;
    void Update() override;

private:
    void Check();
    void ShowTime();

    PlaySteps steps_;
    bool ended_ = false;
    bool hurryUp_ = false;
};
