// Ball: a shot ball taking its slot in a chain. It is put in the list next to the ball it
// touched, the part in front is pushed forward to open a gap, the ball slides into the gap,
// and once the gap is wide enough it is linked in and the joint is checked for a group.
#include <optional>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/match/InsertionSide.h"
#include "chain/match/JoinSlide.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/sound/Sound.h"

namespace {

// Gap between the two joint neighbours, along the path, at which a ball fits between them.
constexpr float kJoinedGap = 1.014f;
// A gap that should open within a fraction of a second but has not, because something else
// moved the part in front, is not waited for any longer: the field must come to rest.
constexpr float kJoinGiveUp = 1.0f;

}  // namespace

void Ball::InsertNextTo(Ball& touched) {
    Chain* path = controller.Get();
    const int touchedIndex = touched.IndexInList();
    if (!path || touchedIndex < 0) return;
    Sound::PlayGame(engine(), Sound::Effect::Hit);
    LevelScope::Ensure(scene()).play.EndFlying();
    status = Status::Joining;
    BeginJoining();

    // The slots one diameter ahead of and behind the touched ball; near either end of the
    // path, along the touched ball's heading instead.
    const Vec3 at = Position();
    const Path& track = this->path();
    std::optional<PathPoint> ahead = track.Walk(touched.pathPoint(), Toward::Hole, DIAMETER);
    std::optional<PathPoint> behind = track.Walk(touched.pathPoint(), Toward::Entry, DIAMETER);
    Vec3 front, back;
    if (ahead && behind) {
        front = ahead->position;
        back = behind->position;
    } else {
        Vec3 heading = (touched.path().NextWaypoint(touched.pathPoint(), touched.heading()) -
                        touched.Position())
                           .Normalized();
        front = touched.Position() + heading * DIAMETER;
        back = touched.Position() - heading * DIAMETER;
    }
    if (InsertionSide::Choose(at, front, back, flightDirection) == InsertionSide::Side::Front) {
        joinFront = touched.leader();
        joinRear = &touched;
        path->Insert(*this, touchedIndex);
    } else {
        joinFront = &touched;
        joinRear = touched.follower();
        path->Insert(*this, touchedIndex + 1);
    }
    PushFrontPartToJoin();
    joinStartTime = static_cast<float>(engine().Time());
    // Passed through a pusher and becoming the head of the part behind it: that pusher is
    // replaced once the ball has joined.
    if (!joinFront && touchedPusher) pendingReplacingPusher = true;
}

void Ball::PushFrontPartToJoin() {
    Ball* front = joinFront.Get();
    if (!front) return;
    Ball* head = Head(front);
    speedBeforePushing = head->speed;
    head->SetSpeedAtOnce(head->speed + PUSH_SPEED);
    head->pushedToJoin = true;
    // The rear part keeps its speed, so a gap opens between the two neighbours.
    front->CutRear();
    OutrunRear();
}

void Ball::OutrunRear() {
    Ball* front = joinFront.Get();
    Ball* rear = joinRear.Get();
    if (!front || !rear || rear->direction() != 1) return;
    Ball* head = Head(front);
    // A rear part coming in faster than the part in front (entering, or closing a pusher's
    // gap) would shut the gap instead and run through it: the push starts from its speed.
    if (!head->pushedToJoin || rear->speed <= speedBeforePushing) return;
    speedBeforePushing = rear->speed;
    head->SetSpeedAtOnce(rear->speed + PUSH_SPEED);
}

void Ball::UpdateJoining() {
    Ball* front = joinFront.Get();
    Ball* rear = joinRear.Get();
    const Path& track = path();
    std::optional<PathPoint> target;
    // The slot lies ahead of the rear neighbour and behind the front one along the path, as
    // the list has them, even when that part is rolling back.
    if (rear) {
        target = track.Walk(rear->pathPoint(), Toward::Hole, DIAMETER);
    } else if (front) {
        target = track.Walk(front->pathPoint(), Toward::Entry, RADIUS);
        if (!target && !track.Waypoints().empty()) {
            // The part's last ball has hardly left the entry: the ball joins behind it on the
            // entry point and waits there for room, as a ball the wave adds does.
            target = PathPoint{track.Entry(), 0};
        }
    }
    if (!target) {
        // Nothing left to join, or no room on the path: the ball goes rather than block play.
        Remove();
        LevelScope::Ensure(scene()).play.EndJoining();
        return;
    }
    pathIndex = target->segment;
    SetPosition(JoinSlide::Step(Position(), target->position, velocity, Engine::kDeltaTime));

    const float elapsed = static_cast<float>(engine().Time()) - joinStartTime;
    const bool oneSided = !front || !rear;
    bool joined = oneSided && elapsed > JOIN_TIME;
    if (!oneSided) {
        // A gap that is closing instead of opening is joined at once, before the rear part
        // runs into the part in front.
        const float gap = track.DistanceAlong(rear->pathPoint(), front->pathPoint());
        joined =
            gap > kJoinedGap || elapsed > kJoinGiveUp || (elapsed > JOIN_TIME && gap < DIAMETER);
    }
    if (joined) CompleteJoining(target->position);
}

void Ball::CompleteJoining(Vec3 target) {
    Ball* front = joinFront.Get();
    Ball* rear = joinRear.Get();
    SetLeader(front);
    if (!front) {
        // The new head of the rear part. A replacement that part was running is this ball's
        // now, so that it ends, with its extra speed, when this head joins the part in front.
        SetPosition(target);
        if (rear->replacingPusher) {
            rear->replacingPusher = false;
            replacingPusher = true;
        }
        easingToSpeed = rear->easingToSpeed;
        SetDirection(rear->direction());
        SetSpeed(rear->speed);
        if (pendingReplacingPusher) {
            pendingReplacingPusher = false;
            Ball* next = NextTowardsHole();
            if (next && next->type == Type::Pusher) BeginReplacingPusher(*next);
        }
    } else {
        // The front part ran PUSH_SPEED faster than before the push. With a part behind, that
        // part now drives the joined one at its speed; with nothing behind, the front part goes
        // on at the speed it had.
        float s = front->speed - PUSH_SPEED + (rear ? rear->speed - speedBeforePushing : 0);
        if (rear && rear->replacingPusher) {
            // The rear part was closing a pusher's gap and has now joined the part in front
            // through this ball: the replacement is over and its extra speed goes.
            rear->replacingPusher = false;
            LevelScope::Ensure(scene()).play.EndReplacingPusher();
            s = WithoutReplaceSpeed(s);
        }
        for (Ball* b = Head(); b; b = b->follower()) {
            if (rear) b->easingToSpeed = rear->easingToSpeed;
            b->SetDirection(1);
            if (b->IsHead()) {
                if (b->pendingEndReplacingPusher) {
                    b->pendingEndReplacingPusher = false;
                    s = WithoutReplaceSpeed(s);
                    LevelScope::Ensure(scene()).play.EndReplacingPusher();
                }
                b->pushedToJoin = false;
                b->SetSpeed(s);
            } else {
                b->SetSpeedAtOnce(s);
            }
            if (b == this) break;
        }
    }
    if (Chain* path = controller.Get()) path->finishedJoining.emplace_back(this);
}

void Ball::OnNeighbourWhileJoining(Ball& neighbour) {
    if (joinFront && joinRear) return;
    if (!joinFront && &neighbour == NextTowardsHole()) {
        if (neighbour.type == Type::Pusher) {
            pendingReplacingPusher = true;
        } else {
            joinFront = &neighbour;
            PushFrontPartToJoin();
        }
        return;
    }
    if (!joinRear && &neighbour == NextTowardsEntry()) {
        joinRear = &neighbour;
        OutrunRear();
    }
}

void Ball::FinishJoining() {
    if (status != Status::Joining) return;
    status = Status::Moving;
    if (Ball* rear = joinRear.Get()) rear->SetLeader(this);
    LevelScope::Ensure(scene()).play.EndJoining();
    Chain* path = controller.Get();
    if (!path) return;
    object().SetParent(&path->object(), true);
    if (Object* s = shadow.Get()) s->SetParent(&path->object(), true);
    for (Ball* b = follower(); b; b = b->follower()) {
        b->SetSpeedAtOnce(speed);
    }
    path->CheckGroupAt(*this, Chain::kMinGroup);
}
