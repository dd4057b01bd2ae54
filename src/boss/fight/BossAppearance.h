#pragma once
#include "chain/level/BossSection.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// Brings a boss onto the field some time after the level starts. The boss is built switched
// off; this sits on an object of its own, which stays on while the boss is away.
class BossAppearance : public Component {
public:
    // Run state: flipped by every ruby box a shot breaks, and kept across levels. A
    // ruby-gated boss shows only while it is up.
    static inline bool rubyBoxFlag = true;

    explicit BossAppearance(const BossAppearanceSpec& spec) : spec(spec) {}

    void Start() override;

    BossAppearanceSpec spec;
    Ref<Object> boss;
};
