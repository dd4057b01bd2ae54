#include "tools/bot/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float kRadToDeg = 57.2957795f;
constexpr float kPi = 3.14159265f;
// Where the bot presses, along the aim: clear of the launcher's own touch area, in steps
// along the aim past any HUD block in the way, and not at the screen's very edge.
constexpr float kPressDistance = 1.6f;
constexpr float kPressStep = 0.25f;
constexpr float kPressMargin = 0.05f;
// What a swap must gain to be worth the time it takes.
constexpr float kSwapGain = 1.5f;

float AngleBetween(Vec3 a, Vec3 b) {
    float la = a.Length(), lb = b.Length();
    if (la <= 0 || lb <= 0) return 0;
    float c = std::clamp(Vec3::Dot(a, b) / (la * lb), -1.f, 1.f);
    return std::acos(c) * kRadToDeg;
}

float Danger(const FieldView::BallView& b, float range) {
    return std::clamp(1.f - b.distanceToHole / range, 0.f, 1.f);
}

std::vector<ChainOutcome::Slot> SlotsOf(const FieldView::ChainView& chain) {
    std::vector<ChainOutcome::Slot> out;
    out.reserve(chain.balls.size() + 1);
    for (const auto& b : chain.balls) {
        out.push_back({b.kind, b.linkedToFront});
    }
    return out;
}

bool Solid(BallKind k) {
    return KindInfo(k).bot != BotView::PassedThrough;
}

// A kind fired at the chain that acts where it lands instead of grouping.
bool ActsWhereItLands(BallKind kind) {
    switch (KindInfo(kind).bot) {
        case BotView::Colour:
        case BotView::Joker:
            return false;
        case BotView::Bomb:
        case BotView::ActsWhereItLands:
        case BotView::Blocker:
        case BotView::PassedThrough:
        case BotView::Sits:
            return true;
    }
    return true;
}
}  // namespace

std::optional<Vec3> ShotPlanner::PressPoint(const FieldView& v, Vec3 from, Vec3 direction) {
    // Out from the launcher's touch area first, then the other way for the fixed modes, whose
    // presses fire the same shot on either side of the launcher.
    const bool bothWays = v.mode != AimMode::Rotate;
    const float reach = 2 * std::max(v.halfWidth, v.halfHeight);
    for (float t = kPressDistance; t < reach; t += kPressStep) {
        for (float side : {1.f, -1.f}) {
            if (side < 0 && !bothWays) continue;
            Vec3 p = from + direction * (t * side);
            if (std::fabs(p.x) > v.halfWidth - kPressMargin ||
                std::fabs(p.y) > v.halfHeight - kPressMargin) {
                continue;
            }
            bool onHud = std::any_of(v.controls.begin(), v.controls.end(),
                                     [&](const FieldView::Box& b) { return b.Contains(p); });
            if (!onHud) return p;
        }
    }
    return std::nullopt;
}

ShotPlanner::Shot ShotPlanner::ShotTowards(const FieldView& v, Vec3 aim) {
    Shot s;
    Vec3 c = v.cannon;
    auto press = [&](Vec3 from) {
        std::optional<Vec3> at = PressPoint(v, from, s.direction);
        s.pressable = at.has_value();
        s.touch = at.value_or(from + s.direction * kPressDistance);
    };
    switch (v.mode) {
        case AimMode::Rotate:
            s.direction = (aim - c).Normalized();
            press(c);
            s.start = c + s.direction * v.launchOffset;
            return s;
        case AimMode::Up:
            s.direction = {0, 1};
            break;
        case AimMode::Down:
            s.direction = {0, -1};
            break;
        case AimMode::Left:
            s.direction = {-1, 0};
            break;
        case AimMode::Right:
            s.direction = {1, 0};
            break;
    }
    // The fixed modes slide the launcher along one axis to the press and fire along the other.
    bool vertical = v.mode == AimMode::Up || v.mode == AimMode::Down;
    Vec3 carrier = vertical ? Vec3(aim.x, c.y) : Vec3(c.x, aim.y);
    press(carrier);
    s.start = carrier + s.direction * v.launchOffset;
    s.speed = kFlightSpeed * v.flightSpeedFactor;
    return s;
}

std::optional<ShotPlanner::Hit> ShotPlanner::TraceShot(const FieldView& v, const Shot& shot) {
    std::optional<Hit> best;
    float firstPusher = -1;
    const float r2 = kContactDistance * kContactDistance;
    if (shot.speed <= 0) return best;
    for (size_t ci = 0; ci < v.chains.size(); ++ci) {
        const auto& balls = v.chains[ci].balls;
        for (size_t i = 0; i < balls.size(); ++i) {
            const auto& b = balls[i];
            // The ball relative to the shot, per unit of shot travel: q + w s.
            Vec3 q = b.position - shot.start;
            q.z = 0;
            Vec3 w = b.velocity / shot.speed - shot.direction;
            w.z = 0;
            float a = Vec3::Dot(w, w), hb = Vec3::Dot(q, w), c = Vec3::Dot(q, q) - r2;
            float s;
            if (c <= 0) {
                s = 0;  // already touching at the start
            } else {
                float disc = hb * hb - a * c;
                if (a <= 0 || disc < 0) continue;
                s = (-hb - std::sqrt(disc)) / a;
                if (s < 0) continue;
            }
            if (!Solid(b.kind)) {
                // A shot flies on through a pusher; remember that it did.
                if (firstPusher < 0 || s < firstPusher) firstPusher = s;
                continue;
            }
            if (best && s >= best->distance) continue;
            Hit h;
            h.chain = static_cast<int>(ci);
            h.index = static_cast<int>(i);
            h.distance = s;
            h.shotAt = shot.start + shot.direction * s;
            h.ballAt = Predict(b, s / shot.speed);
            best = h;
        }
    }
    if (best) best->throughPusher = firstPusher >= 0 && firstPusher < best->distance;
    // A boss body or an obstacle in front of the ball uses the shot up.
    if (best && (!v.battle.blockers.empty() || !v.battle.obstacles.empty())) {
        std::optional<float> blocked = FirstBlocker(v, shot);
        if (blocked && *blocked < best->distance) return std::nullopt;
    }
    return best;
}

bool ShotPlanner::JoinsInFront(const FieldView::ChainView& chain, const Hit& hit, Vec3 direction) {
    const auto& balls = chain.balls;
    const auto& b = balls[static_cast<size_t>(hit.index)];
    // Towards the hole: from the ball behind, or to the ball in front, or along its motion.
    Vec3 ahead;
    size_t i = static_cast<size_t>(hit.index);
    if (i > 0 && b.linkedToFront) {
        ahead = (balls[i - 1].position - b.position).Normalized();
    } else if (i + 1 < balls.size() && balls[i + 1].linkedToFront) {
        ahead = (b.position - balls[i + 1].position).Normalized();
    } else {
        ahead = b.velocity.Normalized();
    }
    if (ahead.SqrLength() == 0) ahead = {1, 0};
    Vec3 f = hit.ballAt + ahead * kSpacing, k = hit.ballAt - ahead * kSpacing;
    Vec3 p = hit.shotAt;
    float dF = (p - f).SqrLength(), dK = (p - k).SqrLength();
    float aF = AngleBetween(direction, f - p), aK = AngleBetween(direction, k - p);
    bool nearFront = dF < dK;
    float dNear = nearFront ? dF : dK, dFar = nearFront ? dK : dF;
    float aNear = nearFront ? aF : aK, aFar = nearFront ? aK : aF;
    if (dNear * 1.5f <= dFar) return nearFront;
    return aFar < aNear / 1.5f ? !nearFront : nearFront;
}

float ShotPlanner::Value(const FieldView& v, const Candidate& c, BallKind kind,
                         std::optional<BallKind> followUp) const {
    // A ball that passed through a pusher takes its place and hurries the chain behind it
    // on: worth avoiding whatever it would join.
    const float pusherCost = c.hit.throughPusher ? 6.f : 0.f;
    return LandingValue(v, c, kind, followUp) - pusherCost;
}

float ShotPlanner::LandingValue(const FieldView& v, const Candidate& c, BallKind kind,
                                std::optional<BallKind> followUp) const {
    const auto& chain = v.chains[static_cast<size_t>(c.hit.chain)];
    const auto& touched = chain.balls[static_cast<size_t>(c.hit.index)];
    float danger = Danger(touched, dangerRange);
    if (v.shotsClearBlockers && KindInfo(touched.kind).bot == BotView::Blocker) {
        // A shot takes a ghost or a time bomb out of the chain with it.
        return KindInfo(kind).bot == BotView::Bomb ? -1.f : 6.f + 16.f * danger;
    }
    if (ActsWhereItLands(kind)) {
        // Other special balls act where they land: spend them where the chain is closest
        // to the hole.
        return 4.f + 20.f * danger;
    }
    const bool blackGroups = v.battle.counterBoss == BattleView::Counter::BlackGroups;
    ChainOutcome::Result r =
        ChainOutcome::Insert(SlotsOf(chain), c.hit.index, c.inFront, kind, blackGroups);
    const float boss = BossCounterValue(v, touched, r);
    if (boss > 0) return boss + 10.f + 16.f * danger;
    if (r.explosions > 0) {
        float firstDanger = danger;
        if (r.firstRemoved >= 0 && r.firstRemoved < static_cast<int>(chain.balls.size())) {
            firstDanger = std::max(
                danger, Danger(chain.balls[static_cast<size_t>(r.firstRemoved)], dangerRange));
        }
        return 10.f + 2.f * static_cast<float>(r.removed) +
               18.f * static_cast<float>(r.explosions - 1) + 16.f * firstDanger;
    }
    // A ball that explodes nothing lengthens the chain. A pair is worth making, most of all
    // when the next ball can finish it; a lone ball only clutters, worst near the hole.
    if (r.run >= 2) {
        bool nextFinishes = followUp == kind && IsNormalColor(kind);
        return 2.f + (nextFinishes ? 5.f : 0.f) - 2.f * danger;
    }
    return -1.5f - 6.f * danger;
}

std::optional<ShotPlanner::Shot> ShotPlanner::MissShot(const FieldView& v) const {
    // A shot that touches nothing leaves the field and the launcher draws a new ball.
    constexpr int kTries = 24;
    for (int i = 0; i < kTries; ++i) {
        Vec3 aim;
        if (v.mode == AimMode::Rotate) {
            const int step = (i + 1) / 2;  // 0, 1, 1, 2, 2, ...: one side, then the other
            float angle =
                -kPi / 2 + (i % 2 ? 1.f : -1.f) * static_cast<float>(step) * (2 * kPi / kTries);
            aim = v.cannon + Vec3(std::cos(angle), std::sin(angle)) * 3.f;
        } else {
            float f = static_cast<float>(i) / (kTries - 1);
            bool vertical = v.mode == AimMode::Up || v.mode == AimMode::Down;
            float span = vertical ? v.halfWidth : v.halfHeight;
            float along = -span * 0.9f + f * span * 1.8f;
            aim = vertical ? Vec3(along, v.cannon.y) : Vec3(v.cannon.x, along);
        }
        Shot s = ShotTowards(v, aim);
        if (s.pressable && !TraceShot(v, s)) return s;
    }
    return std::nullopt;
}

ShotPlanner::Plan ShotPlanner::Choose(const FieldView& v) const {
    return Choose(v, Shortcuts());
}

ShotPlanner::Plan ShotPlanner::Choose(const FieldView& v, Shortcuts shortcuts) const {
    Plan plan;
    bool anyBall = false;
    for (const auto& chain : v.chains) {
        anyBall = anyBall || !chain.balls.empty();
    }
    if (!anyBall) return BossShot(v, 0).value_or(plan);

    float bestCurrent = -1e9f, bestNext = -1e9f;
    Candidate atCurrent, atNext;
    std::optional<Candidate> nearest;
    bool canSwap = v.hasNext && v.next != v.current && !shortcuts.overlookSwap;
    auto consider = [&](Vec3 aimNow, Vec3 aimVelocity) {
        // Lead the target: where it will be when the shot gets there.
        Vec3 aim = aimNow;
        Shot shot{};
        for (int k = 0; k < 3; ++k) {
            shot = ShotTowards(v, aim);
            float t = Vec3::Distance(shot.start, aim) / std::max(shot.speed, 0.01f);
            aim = aimNow + aimVelocity * t;
        }
        shot = ShotTowards(v, aim);
        if (!shot.pressable) return;
        std::optional<Hit> hit = TraceShot(v, shot);
        if (!hit) return;
        Candidate c{shot, *hit,
                    JoinsInFront(v.chains[static_cast<size_t>(hit->chain)], *hit, shot.direction)};
        float vc = Value(v, c, v.current, v.hasNext ? std::optional(v.next) : std::nullopt);
        if (vc > bestCurrent) bestCurrent = vc, atCurrent = c;
        if (vc >= kMatchValue && (!nearest || c.hit.distance < nearest->hit.distance)) nearest = c;
        if (canSwap) {
            float vn = Value(v, c, v.next, v.current);
            if (vn > bestNext) bestNext = vn, atNext = c;
        }
    };
    for (const auto& chain : v.chains) {
        const auto& balls = chain.balls;
        for (size_t i = 0; i < balls.size(); ++i) {
            const auto& b = balls[i];
            consider(b.position, b.velocity);
            if (i + 1 < balls.size() && balls[i + 1].linkedToFront) {
                const auto& n = balls[i + 1];
                consider((b.position + n.position) * 0.5f, (b.velocity + n.velocity) * 0.5f);
            }
        }
    }

    if (std::optional<Plan> boss = BossShot(v, std::max(bestCurrent, 0.f))) return *boss;
    if (shortcuts.nearestMatch && nearest) {
        plan.action = Plan::Action::Fire;
        plan.touch = nearest->shot.touch;
        plan.expected = nearest->hit.ballAt;
        plan.value = kMatchValue;
        return plan;
    }
    if (canSwap && bestNext > bestCurrent + kSwapGain && bestNext > 0) {
        plan.action = Plan::Action::Swap;
        plan.value = bestNext;
        return plan;
    }
    if (bestCurrent <= 0) {
        if (std::optional<Plan> through = BreakThrough(v)) return *through;
    }
    if (bestCurrent < 0 && IsNormalColor(v.current)) {
        if (std::optional<Shot> away = MissShot(v)) {
            plan.action = Plan::Action::Fire;
            plan.touch = away->touch;
            plan.expected = away->start + away->direction * 10.f;
            plan.value = 0;
            return plan;
        }
    }
    if (bestCurrent <= -1e8f) return plan;
    plan.action = Plan::Action::Fire;
    plan.touch = atCurrent.shot.touch;
    plan.expected = atCurrent.hit.ballAt;
    plan.value = bestCurrent;
    return plan;
}
