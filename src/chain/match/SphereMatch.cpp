// Sphere: the group a ball belongs to, explosion and ice.
#include <vector>

#include "chain/balls/MonoUtils.h"
#include "chain/balls/Sphere.h"
#include "chain/balls/SphereDecal.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

// Where the crack effect of a breaking ice layer shows, in front of the ball.
constexpr float kIceCrackDepth = -0.3f;
constexpr float kIceCrackLifetime = 1.0f;

}  // namespace

std::vector<Sphere*> Sphere::GetTheSames() {
    if (type == Type::Ghost) return {};
    // Balls marked to explode run together whatever their kinds.
    auto joins = [kind = type](const Sphere& current, const Sphere& next) {
        return next.type == kind || (next.willExplode && current.willExplode);
    };
    Sphere* first = this;
    while (Sphere* l = first->leader()) {
        if (!joins(*first, *l)) break;
        first = l;
    }
    // The rear side is walked from this ball, not from `first`: across the edge of a marked
    // run the rule is one-sided (a ball of this kind joins a marked ball in front of it, but
    // not the other way round), and a blast must take the balls of its kind on both sides.
    std::vector<Sphere*> group;
    for (Sphere* b = first; b != this; b = b->follower()) {
        group.push_back(b);
    }
    group.push_back(this);
    for (Sphere* b = this; b->follower() && joins(*b, *b->follower()); b = b->follower()) {
        group.push_back(b->follower());
    }
    return group;
}

std::vector<Sphere*> Sphere::GetTheSamesOfMultiColor() {
    // A stone ends a joker's reach as it ends every neighbourhood walk: it never explodes.
    auto reachable = [](Sphere* s) { return s && s->type != Type::Stone ? s : nullptr; };
    Sphere* front = reachable(newLeader());
    Sphere* rear = reachable(newFollower());
    std::vector<std::vector<Sphere*>> candidates;
    auto join = [](std::vector<Sphere*> a, const std::vector<Sphere*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    if (front && rear) {
        candidates.push_back(join(join(leader()->GetTheSames(), {this}), rear->GetTheSames()));
    } else if (rear) {
        candidates.push_back(join({this}, rear->GetTheSames()));
        // With a neighbour on one side only, a joker takes the next two balls whatever their
        // colours.
        if (Sphere* next = reachable(rear->newFollower())) candidates.push_back({this, rear, next});
    } else if (front) {
        candidates.push_back(join(front->GetTheSames(), {this}));
        // Listed from the hole side like every group, so its first ball is the one in front.
        if (Sphere* next = reachable(front->newLeader())) candidates.push_back({next, front, this});
    }
    std::vector<Sphere*> best;
    for (auto& c : candidates) {
        if (c.size() > best.size()) best = std::move(c);
    }
    return best;
}

void Sphere::Explode() {
    status = Status::Exploding;
    MyDestroy();
    MonoUtils* registry = MonoUtils::instance;
    if (registry && registry->sphereExplosion) {
        scene().Instantiate(registry->sphereExplosion, Position());
    }
}

void Sphere::BreakIce() {
    if (iceLayer <= 0) return;
    --iceLayer;
    MonoUtils* registry = MonoUtils::instance;
    Object* cover = iceCover.Get();
    if (iceLayer == 0) {
        --a;
        if (cover) scene().Destroy(*cover);
        iceCover.Reset();
    } else if (cover && registry) {
        auto* decal = cover->GetComponent<SphereDecal>();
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
