#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"

class BossFight;
class Object;

// Three bosses fought one after another. Bosses 2 and 3 wait switched off; each beaten boss
// blows up and, three seconds later, the next comes on. Beating the third counts as one more
// cleared path, so the level is won once its chains are accounted for too.
class BossSequence : public Component {
public:
    static constexpr float kNextBossDelay = 3;
    static constexpr float kBlastSeconds = 3;
    static constexpr float kFinishDelay = 2;

    std::array<Ref<Object>, 3> bosses;
    int bossesLeft = 3;

    void NextBoss();
    // The boss now fighting, or the last one once all are gone; none before any.
    BossFight* Current() const;

private:
    void Retire(Object* boss);
    int fighting_ = 0;
};
