// Chain: the bomb blast, the fire sweep, and the pause and backward effects that
// act on every path.
#include <algorithm>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/Const.h"
#include "chain/level/LevelScope.h"
#include "chain/special/KindChange.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "shell/core/Timer.h"
#include "shell/sound/Sound.h"

namespace {

using Kind = BallKind;

constexpr int kBombRadius = 2;
// Hidden and black balls in a blast take one of the first four colours.
constexpr int kBombColours = 4;
// Far enough to reach the whole segment; the walk stops at stones and pushers anyway.
constexpr int kFireRadius = 120;

float GameNow(const Scene& scene) {
    return static_cast<float>(scene.GetEngine().Time());
}

// Every path of the level, in path order.
std::vector<Chain*> AllPaths(const Chain& any) {
    std::vector<Chain*> paths = any.scene().FindComponents<Chain>();
    std::stable_sort(paths.begin(), paths.end(),
                     [](const Chain* a, const Chain* b) { return a->index < b->index; });
    return paths;
}

void EndBackwardEffectAfter(Scene& scene, float seconds) {
    Chain* owner = LevelScope::Ensure(scene).lastChain.Get();
    LevelScope::Ensure(scene).play.BeginBackwardRoll();
    if (!owner) {
        // No path to roll back: the state must not stay on and hold the waves.
        LevelScope::Ensure(scene).play.EndBackwardRoll();
        return;
    }
    Timer::Schedule(*owner, seconds, [owner] {
        for (Chain* path : AllPaths(*owner)) {
            path->EndBackwardRoll();
        }
        LevelScope::Ensure(owner->scene()).play.EndBackwardRoll();
    });
}

}  // namespace

void Chain::BlastAround(Ball& ball) {
    std::vector<Ref<Ball>> marked;
    for (Ball* g : ball.Neighbours(kBombRadius)) {
        if (g->type == Kind::Ghost || g->type == Kind::Stone) continue;
        g->willExplode = true;
        if (g->type == Kind::Hidden || g->type == Kind::Black) {
            g->x = engine().random().Range(0, kBombColours);
            KindChange::ToColor(*g, g->x);
        }
        marked.emplace_back(g);
    }
    Ref<Ball> touched = &ball;
    Timer::Schedule(*this, 0, [this, touched, marked] {
        LevelScope::Ensure(scene()).play.EndFlying();
        // The blast starts at the touched ball; a ghost or stone there is not part of it, so
        // it starts at the nearest marked ball instead.
        Ball* start = touched.Get();
        if (!start || !start->willExplode) {
            start = nullptr;
            for (const Ref<Ball>& r : marked) {
                Ball* b = r.Get();
                if (b && b->willExplode && b->status == Ball::Status::Moving) {
                    start = b;
                    break;
                }
            }
        }
        if (start && start->status == Ball::Status::Moving) CheckGroupAt(*start, 1);
        // Marks the blast did not use (beyond a ghost) would make a later group of unlike
        // balls, so they go.
        for (const Ref<Ball>& r : marked) {
            Ball* b = r.Get();
            if (b && b->status != Ball::Status::Exploding) b->willExplode = false;
        }
    });
}

void Chain::BurnColourAround(Ball& ball) {
    const Kind kind = ball.type;
    for (Ball* g : ball.Neighbours(kFireRadius)) {
        if (g->type == Kind::Ghost || g->type != kind) continue;
        if (g->iceLayer == 0) {
            g->Remove();
        } else {
            g->BreakIce();
        }
        Timer::Schedule(*this, 0, [this] {
            LevelScope::Ensure(scene()).play.EndFlying();
            CloseGaps(true);
        });
    }
}

void Chain::Pause(Scene& scene) {
    if (!LevelScope::Ensure(scene).lastChain.Get()) return;
    Hold(scene, Const::PAUSE_TIME);
    Sound::PlayGame(scene.GetEngine(), Sound::Effect::Pause);
}

void Chain::Hold(Scene& scene, float seconds) {
    LevelState& level = LevelScope::Ensure(scene);
    Chain* owner = level.lastChain.Get();
    if (!owner) return;
    level.chainsPaused = true;
    level.pauseEnds = std::max(level.pauseEnds, GameNow(scene) + seconds);
    // A second hold taken during the first moves the end on; only the task of the latest
    // hold finds the end reached, so neither is cut short.
    Timer::Schedule(*owner, seconds, [&scene, &level] {
        // Half a step of slack: both times are whole steps, rounded to float.
        if (GameNow(scene) >= level.pauseEnds - Engine::kDeltaTime / 2) level.chainsPaused = false;
    });
}

void Chain::Backward(Scene& scene) {
    LevelScope::Ensure(scene).chainsPaused = false;
    EndBackwardEffectAfter(scene, Const::BACKWARD_TIME);
    Sound::PlayGame(scene.GetEngine(), Sound::Effect::MoveBack);
}

void Chain::BackwardAds(Scene& scene) {
    EndBackwardEffectAfter(scene, Const::BACKWARD_TIME_ADS);
    Sound::PlayGame(scene.GetEngine(), Sound::Effect::MoveBack);
}

void Chain::EndBackwardRoll() {
    for (const Ref<Ball>& r : balls) {
        Ball* b = r.Get();
        if (!b || !b->rollingBackward) continue;
        if (b->IsHead()) {
            b->EndBackwardRoll();
        } else {
            // It joined another part on the way back and no longer leads; a stale mark would
            // restart it when it next heads a part.
            b->rollingBackward = false;
        }
    }
}
