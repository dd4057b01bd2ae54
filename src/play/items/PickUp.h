#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextureId.h"

class Ball;
class ContactRules;

// A pick-up on the field. It lasts LIFETIME seconds, blinking through the last BLINK_TIME;
// the first flying ball that touches it is used up and the kind's effect runs.
class PickUp : public Component {
public:
    static constexpr float LIFETIME = 10.0f;
    static constexpr float BLINK_TIME = 2.0f;
    // A touched item lingers this long before it goes.
    static constexpr float USED_DELAY = 0.1f;
    static constexpr float SIZE = 0.78f;

    Ref<Ball> hitBy;
    TextureId picture;

    void Awake() override;
    void OnTriggerEnter(Object& other) override;
    void Draw(DrawList& out) const override;

    // A flying ball reached the item: it is taken and the effect runs. Anything else is
    // ignored, and so is a second ball once the item has been used.
    void TouchedBy(Ball& ball);
    // Lets a fired ball that is told about the contact first leave the effect to the item,
    // whichever of the two hears of it first.
    static void InstallContactRule(ContactRules& rules);

    bool IsUsed() const { return used_; }

protected:
    // Removes the item and the ball; each kind then ends the flight its own way.
    virtual void DoTask();

private:
    double bornAt_ = 0;
    bool used_ = false;
};
