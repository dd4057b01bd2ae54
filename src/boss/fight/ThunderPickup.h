#pragma once
#include "chain/level/BossSection.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// Keeps a thunder bubble at its place: a shot that breaks it turns the launcher's ball into a
// thunder ball (the "ItemBoomb" rule), and a new bubble comes back `respawn` seconds later.
// The thunder boss can be hit by nothing else.
class ThunderPickup : public Component {
public:
    static constexpr const char* kTag = "ItemBoomb";

    explicit ThunderPickup(const ThunderPickupSpec& setup) : setup(setup) {}

    void Start() override;
    void Update() override;

    // The bubble on the field now, if any.
    Object* Bubble() const { return bubble_.Get(); }

    ThunderPickupSpec setup;

private:
    void Place();
    Ref<Object> bubble_;
    bool waiting_ = false;
};
