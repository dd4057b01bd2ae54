#pragma once
#include <string>
#include <vector>

#include "chain/match/MatchFixture.h"
#include "chain/special/IceLayers.h"
#include "chain/special/SpecialContacts.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace kinds {
inline constexpr BallKind K = BallKind::Black, Gh = BallKind::Ghost, T = BallKind::TimeBomb;
}  // namespace kinds

// The chain scene with the special rules in the contact table, and ways to touch a ball the
// way a fired ball or a tagged object does.
class SpecialFixture : public MatchFixture {
public:
    SpecialFixture() { SpecialContacts::Register(state().contacts); }

    // A fired ball of `kind` that touches `target` now, before it has moved. A colour ball
    // turns balls into `colour`.
    Ball* Fire(BallKind kind, Ball& target, BallKind colour = BallKind::Orange) {
        Ball* ball = Shoot(kind, target, {0, kAbove, 0});
        ball->changerColour = static_cast<int>(colour);
        ball->OnTriggerEnter(target.object());
        return ball;
    }

    // An object with `tag` touches `ball`.
    void Touch(Ball& ball, const std::string& tag) {
        Object& o = engine().scene().CreateObject(tag);
        o.tag = tag;
        ball.OnTriggerEnter(o);
        engine().scene().Destroy(o);
    }

    static void Ice(Ball& ball, int layers) {
        for (int i = 0; i < layers; ++i)
            IceLayers::Add(ball);
    }

    size_t ObjectCount() { return engine().scene().Objects().size(); }

private:
    // Far enough above the chain that a ball flying on touches nothing else for a while.
    static constexpr float kAbove = 0.5f;
};
