#pragma once
#include <vector>

#include "platform/Ref.h"
#include "play/level/BattleView.h"

class BossFight;
class BossSequence;
class Object;
class ThunderPickup;

// The level's boss fight as a whole, on the "Battle" object: its bosses in file order, the
// sequence when there are three, the thunder pickups, and the level's shot speed. The bot
// and the level's report read it.
class BossBattle : public BattleViewSource {
public:
    std::vector<Ref<Object>> bosses;
    // The full lives of each boss, for the report while a boss has not come on yet.
    std::vector<int> startLives;
    Ref<BossSequence> sequence;
    std::vector<Ref<ThunderPickup>> pickups;
    // The speed boss shots fly at, brought by an "arms" appearance (0: none).
    float shotSpeed = 0;
    // Bosses whose death has been handed on.
    int beaten = 0;
    // A level's target marker has come on.
    bool markerSeen = false;

    void Describe(BattleView& out) const override;
    Figures Summary() const override;
};
