#pragma once
#include <functional>

#include "boss/fight/BossFightKinds.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class BattleClock;
class BossBody;
class BossSequence;
class Ball;

// One boss's life count and what it does with it: it counts hits as its kind says (shots on
// the body, or black-ending groups or broken ice in the chains), reacts to each, and when
// its lives run out dies once and hands the win to the level, or the turn to the next boss.
// It sits on the boss's root object and starts when that object first comes on.
class BossFight : public Component {
public:
    static constexpr int kBonus = 20000;
    enum class State { Waiting, Fighting, Dying, Finished };
    struct Health {
        int lives = 0;
        int maxLives = 0;
    };

    BossFight(BossFightKind kind, int lives) : kind(kind), lives(lives) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    void TakeShot(const Ball& ball);

    Health GetHealth() const { return {lives, maxLives}; }
    State GetState() const { return state_; }
    const BossFightRow& Row() const { return RowOf(kind); }

    const BossFightKind kind;
    int lives;
    int maxLives = 0;
    // Set for the three bosses of a sequence: their hand-off passes the turn on.
    Ref<BossSequence> sequence;

private:
    int Counter() const;
    void SeedCounter() const;
    void ReactToHit(bool animate);
    void BeginDeath();
    void HandOff();
    void LeaveRemains();

    State state_ = State::Waiting;
};
