/*
 * Plays the level through the pointer and the back key. Each Update first lets go of an earlier
 * press, then deals with dialogs and guides, and waits for the launcher and the drawn reaction
 * delay. A decision takes two steps in a row: Look stores positions, and the next Update has
 * Observe turn them into velocities and a FieldView for the planner and GadgetMoves. A Fire or
 * Swap plan ends in Press, which sets holding_ so that the following Update releases.
 */
#include "tools/bot/Bot.h"

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/special/ContactRules.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/launcher/Launcher.h"
#include "play/level/LevelPlay.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"
#include "shell/ui/UiWidget.h"
#include "tools/bot/GadgetMoves.h"

namespace {
const std::vector<Ref<Chain>>* LevelChains(const Scene& scene) {
    LevelPlay* level = LevelPlay::In(scene);
    return level ? &level->chains : nullptr;
}
}  // namespace

void Bot::SetSkill(BotSkill skill, uint64_t seed) {
    // A new Handicap starts its random stream afresh, so a call in mid-game would restart the
    // draws.
    handicap_ = Handicap(skill, seed);
    planner_.dangerRange = handicap_.Traits().dangerRange;
}

void Bot::Update() {
    // A press lasts one step: long enough to fire once, short enough not to fire again.
    if (holding_) {
        Release();
        return;
    }
    LevelPlay* level = LevelPlay::In(scene());
    if (!level || level->status != LevelPlay::Status::Playing) return;
    // A dialog over the field (the continue offer, a pause) is closed with the back key, as a
    // player who wants to play on would.
    DialogController* dialogs = DialogController::In(scene());
    if (dialogs && dialogs->IsDialogShowing()) {
        Dialog* open = dialogs->current.Get();
        // The back key is sent only once the dialog is shown and idle; until then each step just
        // returns. The reaction count keeps its value here, unlike when the launcher is not ready.
        if (open && open->IsShowing() && open->IsIdle()) engine().input().BackPressed();
        earlier_.clear();
        return;
    }
    // A hint is read and closed with the back key too.
    GuideController* guides = GuideController::In(scene());
    if (guides && guides->IsAnyShowing()) {
        // One press in 30 frames, so a guide that takes a while to close is not sent the key at
        // every step.
        if (engine().frame() % 30 == 0) engine().input().BackPressed();
        earlier_.clear();
        return;
    }
    if (!ReadyToFire()) {
        earlier_.clear();
        reactionLeft_.reset();
        return;
    }
    // A player takes a moment to see that the launcher is ready.
    if (!reactionLeft_) reactionLeft_ = handicap_.ReactionSteps();
    // A draw of 3 uses up three steps; the fourth looks and the fifth decides.
    if (*reactionLeft_ > 0) {
        --*reactionLeft_;
        return;
    }
    // Two looks one frame apart show how the chains move.
    int64_t frame = engine().frame();
    if (earlierFrame_ != frame - 1 || earlier_.empty()) {
        earlier_ = Look();
        earlierFrame_ = frame;
        return;
    }
    FieldView view = Observe(earlier_);
    earlier_.clear();
    if (std::optional<Vec3> ultimate = GadgetMoves::UltimatePress(view)) {
        ++decisions_;
        Press(*ultimate);
        return;
    }
    plan_ = planner_.Choose(view, handicap_.Shortcuts());
    // Both gadget shots override the chain plan, and the ice bomb comes last, so it wins over a
    // time bonus. TimeBonusShot reads the chain plan, so it has to run after Choose.
    if (auto bonus = GadgetMoves::TimeBonusShot(view, plan_)) plan_ = *bonus;
    if (auto bomb = GadgetMoves::IceBombShot(view)) plan_ = *bomb;
    ++decisions_;
    switch (plan_.action) {
        case ShotPlanner::Plan::Action::Fire:
            Press(handicap_.Press(view, plan_));
            reactionLeft_.reset();
            break;
        case ShotPlanner::Plan::Action::Swap:
            Press(view.cannon);
            reactionLeft_.reset();
            break;
        // The delay stays used up and earlier_ is already empty, so the bot looks again next step
        // and decides the step after.
        case ShotPlanner::Plan::Action::Wait:
            break;
    }
}

// Observe uses the launcher and its current ball without checking them, so it may run only in a
// step where this returned true.
bool Bot::ReadyToFire() const {
    Launcher* shooter = Launcher::In(scene());
    return shooter && shooter->CurrentBall() && shooter->canShoot && !shooter->isReplacing &&
           !shooter->isExchanging && LevelScope::Ensure(scene()).play.IsCalm();
}

Bot::Positions Bot::Look() const {
    Positions seen;
    if (const auto* paths = LevelChains(scene())) {
        for (const auto& path : *paths) {
            if (!path) continue;
            for (const auto& ball : path->balls) {
                if (ball) seen[ball->object().Id()] = ball->Position();
            }
        }
    }
    return seen;
}

FieldView Bot::Observe(const Positions& before) const {
    FieldView view;
    Launcher& shooter = *Launcher::In(scene());
    view.cannon = shooter.Carrier().Position();
    view.mode = shooter.type;
    view.flightSpeedFactor = shooter.flightSpeedFactor;
    if (const Object* anchor = shooter.slots[0].transform.Get()) {
        view.launchOffset = anchor->localPosition.y;
    }
    view.current = shooter.CurrentBall()->type;
    if (Ball* next = shooter.NextBall()) {
        view.hasNext = true;
        view.next = next->type;
    }
    const LevelState* level = LevelScope::In(scene());
    view.shotsClearBlockers =
        level && level->contacts.FindSpecialRule(ContactRules::Special::Ghost) != nullptr;
    const Camera& cam = engine().camera();
    view.halfWidth = cam.HalfWidth();
    view.halfHeight = cam.HalfHeight();
    // The HUD as the player sees it: the bot never presses a button when it means to aim.
    for (UiWidget* w : scene().FindComponents<UiWidget>()) {
        if (!w->blocksPointer || !w->enabled || !w->object().ActiveInHierarchy()) continue;
        view.controls.push_back({w->object().Position(), w->WorldSize() * 0.5f});
    }
    if (describeGadgets) describeGadgets(view);
    if (const auto* battle = scene().FindComponent<BattleViewSource>()) {
        battle->Describe(view.battle);
    }
    if (const auto* paths = LevelChains(scene())) {
        for (const auto& path : *paths) {
            if (!path) continue;
            FieldView::ChainView chain;
            const Ball* previous = nullptr;
            for (const auto& ref : path->balls) {
                const Ball* ball = ref.Get();
                if (!ball) continue;
                FieldView::BallView b;
                b.position = ball->Position();
                auto it = before.find(ball->object().Id());
                // The looks are one step apart, so the move divided by the step is a velocity: 0.1
                // units in a step of 0.02 s would be 5 per second. A ball missing from the earlier
                // look keeps the default velocity.
                if (it != before.end()) b.velocity = (b.position - it->second) / Engine::kDeltaTime;
                b.kind = ball->type;
                // False at a gap, where the ball's leader is not the one listed just before it;
                // ChainOutcome ends a run of colour there.
                b.linkedToFront = previous && ball->leader() == previous;
                b.distanceToHole = ball->path().RemainingLength(ball->pathIndex);
                b.iceLayer = ball->iceLayer;
                chain.balls.push_back(b);
                previous = ball;
            }
            view.chains.push_back(std::move(chain));
        }
    }
    return view;
}

void Bot::Press(Vec3 world) {
    Vec3 s = engine().camera().WorldToScreen(world);
    engine().input().PointerDown(s.x, s.y);
    // The screen point is kept so the release lands where the press did, even if the camera moves
    // in between.
    heldAt_ = s;
    holding_ = true;
}

void Bot::Release() {
    engine().input().PointerUp(heldAt_.x, heldAt_.y);
    holding_ = false;
}
