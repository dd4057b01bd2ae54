// ShotPlanner: how the bot fights a boss. It breaks a boss shot that would freeze the launcher
// before it gets there, unless the chains are close to their holes. It shoots a body that shots
// wear down when the chains leave it time, leading the body's motion; it spends thunder balls on a
// body only thunder hurts, breaking a thunder bubble first when it has none; and it values landings
// that set off black groups or break a ball's last ice when a boss counts those.
#include <algorithm>
#include <cmath>

#include "tools/bot/ShotPlanner.h"

namespace {
// Same reach as the chain's own danger: how near the hole the front ball must be to count.
constexpr float kDangerRange = 9.0f;
constexpr float kBallRadius = 0.26f;
// What a calm field makes a hit on a body worth: more than a plain group, less than a chain
// reaction; the nearer the chains are to their holes, the less.
constexpr float kBodyValue = 14.f;
constexpr float kPickupValue = 16.f;
constexpr float kDangerWeight = 30.f;
constexpr float kBlackGroupValue = 25.f;
constexpr float kLastIceValue = 14.f;
// A shot that breaks a boss shot before it freezes the launcher saves more than a plain
// group's worth of time, unless the chains are near their holes.
constexpr float kThreatValue = 18.f;

float WorstDanger(const FieldView& v) {
    float worst = 0;
    for (const auto& chain : v.chains) {
        if (chain.balls.empty()) continue;
        float d = chain.balls.front().distanceToHole;
        worst = std::max(worst, std::clamp(1.f - d / kDangerRange, 0.f, 1.f));
    }
    return worst;
}

// The first distance along the shot at which it touches a circle that moves as given.
std::optional<float> Contact(const ShotPlanner::Shot& shot, Vec3 centre, Vec3 velocity,
                             float radius) {
    Vec3 q = centre - shot.start;
    q.z = 0;
    Vec3 w = velocity / std::max(shot.speed, 0.01f) - shot.direction;
    w.z = 0;
    const float r = radius + kBallRadius;
    float a = Vec3::Dot(w, w), hb = Vec3::Dot(q, w), c = Vec3::Dot(q, q) - r * r;
    if (c <= 0) return 0.f;
    float disc = hb * hb - a * c;
    if (a <= 0 || disc < 0) return std::nullopt;
    float s = (-hb - std::sqrt(disc)) / a;
    if (s < 0) return std::nullopt;
    return s;
}
}  // namespace

std::optional<float> ShotPlanner::FirstBlocker(const FieldView& v, const Shot& shot) {
    std::optional<float> first;
    for (const auto* list : {&v.battle.blockers, &v.battle.obstacles}) {
        for (const BattleView::Target& b : *list) {
            std::optional<float> s = Contact(shot, b.position, b.velocity, b.radius);
            if (s && (!first || *s < *first)) first = s;
        }
    }
    return first;
}

float ShotPlanner::BossCounterValue(const FieldView& v, const FieldView::BallView& touched,
                                    const ChainOutcome::Result& outcome) {
    switch (v.battle.counterBoss) {
        case BattleView::Counter::None:
            return 0;
        case BattleView::Counter::BlackGroups:
            return kBlackGroupValue * static_cast<float>(outcome.blackGroups);
        case BattleView::Counter::BrokenIce:
            return touched.iceLayer == 1 ? kLastIceValue : 0;
    }
    return 0;
}

std::optional<ShotPlanner::Plan> ShotPlanner::BossShot(const FieldView& v, float toBeat) const {
    const BattleView& battle = v.battle;
    if (battle.targets.empty() && battle.threats.empty()) return std::nullopt;
    const float danger = WorstDanger(v);
    const bool thunderInHand = v.current == BallKind::Thunder;
    const bool thunderComing = thunderInHand || (v.hasNext && v.next == BallKind::Thunder);
    std::optional<Plan> best;
    float bestValue = toBeat;
    // Aims at a point moving with `velocity`, where it will be when the shot arrives.
    auto consider = [&](Vec3 at, Vec3 velocity, float radius, float value, bool passesChains) {
        Vec3 aim = at;
        Shot shot{};
        for (int k = 0; k < 3; ++k) {
            shot = ShotTowards(v, aim);
            float t = Vec3::Distance(shot.start, aim) / std::max(shot.speed, 0.01f);
            aim = at + velocity * t;
        }
        shot = ShotTowards(v, aim);
        if (!shot.pressable || value <= bestValue) return;
        std::optional<float> reach = Contact(shot, at, velocity, radius);
        if (!reach) return;
        if (!passesChains) {
            // A chain ball or another body on the way takes the shot first.
            std::optional<Hit> chainHit = TraceShot(v, shot);
            if (chainHit && chainHit->distance < *reach) return;
        }
        std::optional<float> blocker = FirstBlocker(v, shot);
        if (blocker && *blocker + 1e-3f < *reach) return;
        Plan p;
        p.action = Plan::Action::Fire;
        p.touch = shot.touch;
        p.expected = aim;
        p.value = value;
        best = p;
        bestValue = value;
    };
    for (const BattleView::Target& t : battle.targets) {
        if (t.thunderOnly) {
            // Thunder flies on through the chains; only this boss is worth it.
            if (thunderInHand) consider(t.position, t.velocity, t.radius, 1e6f, true);
            continue;
        }
        if (!IsNormalColor(v.current)) continue;
        consider(t.position, t.velocity, t.radius, kBodyValue - kDangerWeight * danger, false);
    }
    for (const BattleView::Target& t : battle.threats) {
        if (IsNormalColor(v.current)) {
            consider(t.position, t.velocity, t.radius, kThreatValue - kDangerWeight * danger,
                     false);
        }
    }
    const bool thunderWanted =
        std::any_of(battle.targets.begin(), battle.targets.end(),
                    [](const BattleView::Target& t) { return t.thunderOnly; });
    if (thunderWanted && !thunderComing && IsNormalColor(v.current)) {
        for (Vec3 pickup : battle.thunderPickups) {
            consider(pickup, {}, 0.35f, kPickupValue - kDangerWeight * danger, false);
        }
    }
    return best;
}
