#pragma once
#include "chain/level/BossSection.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// Brings a boss onto the field some time after the level starts. The boss is built switched
// off; this sits on an object of its own, which stays on while the boss is away.
class BossAppearance : public Component {
public:
    explicit BossAppearance(const BossAppearanceSpec& setup) : setup(setup) {}

    void Start() override;

    BossAppearanceSpec setup;
    Ref<Object> boss;
};
