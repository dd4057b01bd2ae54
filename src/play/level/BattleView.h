#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

// What the bot sees of a boss fight: the bodies a shot can hit, which chain events wear a
// boss down, and the pickups that make thunder balls.
struct BattleView {
    struct Target {
        Vec3 position;
        Vec3 velocity;
        float radius = 0;
        // Only a thunder ball counts on it; any other shot is wasted there.
        bool thunderOnly = false;
    };
    enum class Counter { None, BlackGroups, BrokenIce };

    std::vector<Target> targets;
    Counter counterBoss = Counter::None;
    // Bodies a shot cannot pass (every boss body uses a shot up).
    std::vector<Target> blockers;
    // Things a shot breaks on and is lost to; worth a shot only when they close the one
    // useful line.
    std::vector<Target> obstacles;
    // Boss shots flying at the launcher that would freeze it and that a shot breaks.
    std::vector<Target> threats;
    std::vector<Vec3> thunderPickups;
};

// The level's fight, as the bot and the reports read it. The boss library fills it in; the
// play layer only knows this face.
class BattleViewSource : public Component {
public:
    struct Figures {
        int bosses = 0;
        int beaten = 0;
        // Lives of the bosses not yet beaten (a boss that has not come on counts in full).
        int livesLeft = 0;
    };
    virtual void Describe(BattleView& out) const = 0;
    virtual Figures Summary() const = 0;
};
