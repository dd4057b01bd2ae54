/*
 * Aims effects at balls anywhere on the field. Ball positions are gathered from the chains in path
 * order, interleaved into one list, and a target is picked from it by chance. The bomb rain
 * repeats this for each bomb, so its aim follows the moving chains, while the hammer picks once
 * and strikes that fixed point after a delay.
 */
#include "chain/special/LevelWideEffects.h"

#include <algorithm>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/sound/Sound.h"

namespace {
// Waits between two looks at the field while the rain of bombs cannot drop.
constexpr float kRainBombPoll = 0.1f;
// The rain's end waits for the last bomb to land before the launcher may fire again.
constexpr float kRainBombSettle = 0.6f;

}  // namespace

std::vector<Chain*> LevelWideEffects::Chains() const {
    std::vector<Chain*> chains = scene().FindComponents<Chain>();
    // A stable sort keeps chains with equal indexes in the order the scene returned them.
    std::stable_sort(chains.begin(), chains.end(),
                     [](const Chain* a, const Chain* b) { return a->index < b->index; });
    return chains;
}

int LevelWideEffects::BallCount() const {
    int total = 0;
    for (const Chain* chain : Chains()) {
        total += static_cast<int>(chain->balls.size());
    }
    return total;
}

std::vector<Vec3> LevelWideEffects::BallPositions() const {
    std::vector<std::vector<Vec3>> chains;
    for (const Chain* chain : Chains()) {
        std::vector<Vec3>& points = chains.emplace_back();
        for (const Ref<Ball>& ball : chain->balls) {
            // References to balls that are gone are skipped, so this list can be shorter than
            // BallCount, which counts list entries.
            if (const Ball* s = ball.Get()) points.push_back(s->Position());
        }
    }
    return Interleave(chains);
}

std::vector<Vec3> LevelWideEffects::Interleave(const std::vector<std::vector<Vec3>>& chains) {
    size_t rounds = 0;
    for (const auto& chain : chains) {
        rounds = std::max(rounds, chain.size());
    }
    std::vector<Vec3> out;
    // Chains of three and one points, a0 a1 a2 and b0, come out as a0, b0, a1, a2: a chain that
    // has run out is passed over.
    for (size_t k = 0; k < rounds; ++k) {
        for (const auto& chain : chains) {
            if (k < chain.size()) out.push_back(chain[k]);
        }
    }
    return out;
}

std::optional<Vec3> LevelWideEffects::ChooseTarget(std::vector<Vec3> positions, Random& random) {
    if (positions.empty()) return std::nullopt;
    const int r = random.Range(0, 10);
    // Range leaves out its upper bound: r runs from 0 to 9, and the index here is 4 or 5, which is
    // why six points are needed.
    if (r <= 5 && positions.size() >= 6) return positions[static_cast<size_t>(random.Range(4, 6))];
    if (positions.size() == 2) return positions[0];
    // The last point is the ball nearest the entry, often still coming in: it is spared.
    if (positions.size() > 1) positions.pop_back();
    return positions[static_cast<size_t>(random.Range(0, static_cast<int>(positions.size())))];
}

Routine LevelWideEffects::BombRain() {
    ++bombRainsRunning;
    const int gapSteps = GameTime::StepsFor(RAIN_BOMB_GAP);
    // Starting from 0 lets the first bomb fall without a gap once the engine has counted gapSteps
    // frames.
    int64_t lastBombFrame = 0;
    int bombs = 0;
    while (true) {
        if (BallCount() <= 0) break;
        // No bomb lands on a chain that is moving for another reason, or behind a dialog.
        const bool calm =
            LevelScope::Ensure(scene()).play.IsCalm() && !RunState::Of(engine()).fieldPaused;
        std::optional<Vec3> target;
        if (calm && engine().frame() - lastBombFrame >= gapSteps) {
            target = ChooseTarget(BallPositions(), engine().random());
        }
        // Waiting for calm or for the gap uses up no bombs; the loop looks again after the poll.
        if (!target) {
            co_await Wait(kRainBombPoll);
            continue;
        }
        DropBomb(*target);
        lastBombFrame = engine().frame();
        // Counts each drop, even if DropBomb found no template, so the loop still ends.
        if (++bombs >= RAIN_BOMB_COUNT) break;
        co_await Wait(kRainBombPoll);
    }
    co_await Wait(kRainBombSettle);
    // Both ways out of the loop are breaks, so either one reaches this line and balances the
    // increment at the start.
    --bombRainsRunning;
}

void LevelWideEffects::DropBomb(Vec3 target) {
    Sound::PlayGame(engine(), Sound::Effect::FireBall);
    const Template& rainBomb = LevelScope::Ensure(scene()).templates.rainBomb;
    if (!rainBomb) return;
    // With a target at (1, 2, 0) the bomb starts at (-2, 10, -4). It falls to the point chosen at
    // the drop, even if the ball moves on.
    Object& bomb = scene().Instantiate(rainBomb, target + RAIN_BOMB_OFFSET);
    engine().tweens().Move(bomb, target, RAIN_BOMB_FALL_TIME);
}

Routine LevelWideEffects::Hammer() {
    std::optional<Vec3> target = ChooseTarget(BallPositions(), engine().random());
    if (!target) co_return;
    const TemplateRegistry& templates = LevelScope::Ensure(scene()).templates;
    if (templates.hammer) {
        scene().Destroy(scene().Instantiate(templates.hammer, *target), HAMMER_LIFETIME);
    }
    // The callback takes its own copy because this routine waits only 0.1 seconds at its end,
    // while the strike comes after 0.4.
    const Vec3 at = *target;
    // Owned by these effects, so the strike never lands in a scene that has gone.
    Timer::Schedule(*this, HAMMER_STRIKE_DELAY, [this, at] {
        const Template& hammerBlow = LevelScope::Ensure(scene()).templates.hammerBlow;
        if (hammerBlow) {
            scene().Destroy(scene().Instantiate(hammerBlow, at), HAMMER_IMPACT_LIFETIME);
        }
    });
    Sound::PlayGame(engine(), Sound::Effect::FireBall);
    co_await Wait(kRainBombPoll);
}
