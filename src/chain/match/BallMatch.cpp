// Ball: the group a ball belongs to, explosion and ice.
#include <vector>

#include "chain/balls/Ball.h"
#include "chain/balls/BallDecal.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

// Where the crack effect of a breaking ice layer shows, in front of the ball.
constexpr float kIceCrackDepth = -0.3f;
constexpr float kIceCrackLifetime = 1.0f;

}  // namespace

std::vector<Ball*> Ball::RunOfSameKind() {
    if (type == Type::Ghost) return {};
    // Balls marked to explode run together whatever their kinds.
    auto joins = [kind = type](const Ball& current, const Ball& next) {
        return next.type == kind || (next.willExplode && current.willExplode);
    };
    Ball* first = this;
    while (Ball* l = first->leader()) {
        if (!joins(*first, *l)) break;
        first = l;
    }
    // The rear side is walked from this ball, not from `first`: across the edge of a marked
    // run the rule is one-sided (a ball of this kind joins a marked ball in front of it, but
    // not the other way round), and a blast must take the balls of its kind on both sides.
    std::vector<Ball*> group;
    for (Ball* b = first; b != this; b = b->follower()) {
        group.push_back(b);
    }
    group.push_back(this);
    for (Ball* b = this; b->follower() && joins(*b, *b->follower()); b = b->follower()) {
        group.push_back(b->follower());
    }
    return group;
}

std::vector<Ball*> Ball::JokerGroup() {
    // A stone ends a joker's reach as it ends every neighbourhood walk: it never explodes.
    auto reachable = [](Ball* s) { return s && s->type != Type::Stone ? s : nullptr; };
    Ball* front = reachable(FrontForJoker());
    Ball* rear = reachable(RearForJoker());
    std::vector<std::vector<Ball*>> candidates;
    auto join = [](std::vector<Ball*> a, const std::vector<Ball*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    if (front && rear) {
        candidates.push_back(join(join(leader()->RunOfSameKind(), {this}), rear->RunOfSameKind()));
    } else if (rear) {
        candidates.push_back(join({this}, rear->RunOfSameKind()));
        // With a neighbour on one side only, a joker takes the next two balls whatever their
        // colours.
        if (Ball* next = reachable(rear->RearForJoker())) candidates.push_back({this, rear, next});
    } else if (front) {
        candidates.push_back(join(front->RunOfSameKind(), {this}));
        // Listed from the hole side like every group, so its first ball is the one in front.
        if (Ball* next = reachable(front->FrontForJoker())) {
            candidates.push_back({next, front, this});
        }
    }
    std::vector<Ball*> best;
    for (auto& c : candidates) {
        if (c.size() > best.size()) best = std::move(c);
    }
    return best;
}

void Ball::Explode() {
    status = Status::Exploding;
    Remove();
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (registry && registry->ballExplosion) {
        scene().Instantiate(registry->ballExplosion, Position());
    }
}

void Ball::BreakIce() {
    if (iceLayer <= 0) return;
    --iceLayer;
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    Object* cover = iceCover.Get();
    if (iceLayer == 0) {
        --LevelScope::Ensure(scene()).iceCoversLeft;
        if (cover) scene().Destroy(*cover);
        iceCover.Reset();
    } else if (cover && registry) {
        auto* decal = cover->GetComponent<BallDecal>();
        size_t picture = static_cast<size_t>(iceLayer - 1);
        if (decal && picture < registry->iceCoverSprites.size()) {
            decal->texture = registry->iceCoverSprites[picture];
        }
    }
    if (!registry || static_cast<size_t>(iceLayer) >= registry->breakIceFx.size()) return;
    const Template& crack = registry->breakIceFx[static_cast<size_t>(iceLayer)];
    if (!crack) return;
    Object& fx = scene().Instantiate(crack, Position(), 0, &object());
    fx.localPosition = {0, 0, kIceCrackDepth};
    scene().Destroy(fx, kIceCrackLifetime);
}
