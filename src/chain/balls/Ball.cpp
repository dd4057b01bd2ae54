#include "chain/balls/Ball.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chain/Chain.h"
#include "chain/balls/BallDecal.h"
#include "chain/balls/HighContrastBalls.h"
#include "chain/level/LevelScope.h"
#include "chain/level/PlayField.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/core/RunState.h"
#include "shell/ui/UiLayers.h"

namespace {

constexpr float kDeltaTime = Engine::kDeltaTime;
// Degrees of roll per unit of path speed per second, and of the launcher balls' spin.
constexpr float kRollRate = 160.0f;
constexpr float kWaitingRollSpeed = 500.0f;
constexpr float kFlyingRollSpeed = 200.0f;
constexpr float kJoiningSpin = 200.0f;
const Vec3 kShadowOffset{0.07f, -0.07f, 0};

// a ~ b, relative to their size, with a tiny floor near zero.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-12f);
}

bool NeverRolls(BallKind k) {
    return !KindInfo(k).rolls;
}

Vec3 FlatNormal(Vec3 d) {
    return Vec3{-d.y, d.x, 0}.Normalized();
}

}  // namespace

LevelState& Ball::level() const {
    return LevelScope::Ensure(scene());
}

void Ball::SetLeader(Ball* v) {
    leader_ = v;
    if (v) v->follower_ = this;
}

void Ball::SetFollower(Ball* v) {
    follower_ = v;
    if (v) v->leader_ = this;
}

Ball* Ball::FrontForJoker() const {
    Ball* l = leader();
    return l && l->type != Type::Hidden ? l : nullptr;
}

Ball* Ball::RearForJoker() const {
    Ball* f = follower();
    return f && f->type != Type::Hidden && f->type != Type::Pusher ? f : nullptr;
}

const Path& Ball::path() const {
    static const Path none;
    Chain* c = controller.Get();
    return c ? c->path() : none;
}

std::vector<Ref<Ball>>* Ball::chainBalls() const {
    Chain* c = controller.Get();
    return c ? &c->balls : nullptr;
}

namespace {

// Chain balls hang under their controller's object, which sits untransformed at the origin;
// there world and local positions are the same and the general conversion can be skipped.
bool UnderPlainParent(const Object& o) {
    const Object* p = o.Parent();
    return !p || (!p->Parent() && p->localPosition == Vec3{} && p->localRotation == 0 &&
                  p->localScale == Vec3{1, 1, 1});
}

}  // namespace

Vec3 Ball::Position() const {
    const Object& o = object();
    return UnderPlainParent(o) ? o.localPosition : o.Position();
}

void Ball::SetPosition(Vec3 p) {
    Object& o = object();
    if (UnderPlainParent(o)) {
        o.localPosition = p;
    } else {
        o.SetPosition(p);
    }
}

void Ball::Init(Chain& c) {
    controller = &c;
    pathIndex = 0;
    const auto& wp = c.path().Waypoints();
    if (!wp.empty()) SetPosition(wp[0]);
}

void Ball::Fly() {
    status = Status::Flying;
    LevelScope::Ensure(scene()).play.BeginFlying();
    object().SetParent(nullptr, true);
}

void Ball::BeginJoining() {
    LevelScope::Ensure(scene()).play.BeginJoining();
}

void Ball::SetSpeedAtOnce(float s) {
    engine().tweens().Kill(speedTween_);
    speed = s;
}

void Ball::SetSpeed(float s) {
    engine().tweens().Kill(speedTween_);
    if (pushedToJoin || replacingPusher || !easingToSpeed) {
        speed = s;
    } else {
        EaseSpeed(s, *easingToSpeed, SlowDownTimeLeft());
    }
}

void Ball::EaseSpeed(float from, float to, float time) {
    engine().tweens().Kill(speedTween_);
    if (from == to || time == 0) {
        speed = to;
        return;
    }
    speed = from;
    speedTween_ = engine()
                      .tweens()
                      .Value(*this, from, to, time, [this](float v) { OnSpeedEased(v); })
                      .SetEase(Ease::Linear)
                      .OnComplete([this] { OnSpeedEaseDone(); })
                      .Id();
}

void Ball::FollowMotionOf(const Ball& s) {
    speed = s.speed;
    easingToSpeed = s.easingToSpeed;
    direction_ = s.direction_;
    isPausing = s.isPausing;
}

float Ball::SlowDownTimeLeft() const {
    Chain* c = controller.Get();
    if (!c) return 0;
    return std::max(c->slowDownEnd - static_cast<float>(engine().Time()), 0.0f);
}

Ball* Ball::Head(Ball* from) {
    while (from && from->leader()) {
        from = from->leader();
    }
    return from;
}

Ball* Ball::Tail(Ball* from) {
    while (from && from->follower()) {
        from = from->follower();
    }
    return from;
}

int Ball::IndexInList() const {
    auto* list = chainBalls();
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].Get() == this) return static_cast<int>(i);
    }
    return -1;
}

Ball* Ball::NextTowardsHole() const {
    return NextTowardsHole(IndexInList());
}

Ball* Ball::NextTowardsHole(int index) const {
    auto* list = chainBalls();
    if (!list || index <= 0 || index > static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index - 1)].Get();
}

Ball* Ball::NextTowardsEntry() const {
    int i = IndexInList();
    return i < 0 ? nullptr : NextTowardsEntry(i);
}

Ball* Ball::NextTowardsEntry(int index) const {
    auto* list = chainBalls();
    if (!list || index < -1 || index + 1 >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index + 1)].Get();
}

void Ball::LinkBetween(Ball* a, Ball& c) {
    SetLeader(a);
    c.SetLeader(this);
}

void Ball::CutRear() {
    if (Ball* f = follower()) f->SetLeader(nullptr);
    SetFollower(nullptr);
}

void Ball::StepAlongPath() {
    if (status == Status::Joining) {
        UpdateJoining();
        return;
    }
    if (status != Status::Moving) return;
    Chain* c = controller.Get();
    if (!c) return;

    if (Ball* l = leader()) {
        FollowMotionOf(*l);
        std::optional<PathPoint> p = c->path().Walk(l->pathPoint(), Toward::Entry, DIAMETER);
        // Not yet a diameter of path behind the leader: wait on the entry point.
        if (!p) return;
        pathIndex = p->segment;
        SetPosition(p->position);
        // Followers turn as fast as their head rolls.
        if (!isPausing) Roll(speed * c->speedFactor);
        return;
    }

    isPausing =
        (LevelScope::Ensure(scene()).chainsPaused && Approximately(speed, c->cruisingSpeed)) ||
        (RunState::Of(engine()).fieldPaused && type != Type::Guide);
    backwardPending =
        LevelScope::Ensure(scene()).play.IsBackwarding() && Approximately(speed, c->cruisingSpeed);
    if (isPausing) return;
    if (backwardPending) BeginBackwardRoll();
    // The one place the player's speed setting acts: how far a head rolls this step. The guide
    // only shows the path and keeps its pace.
    const float rolling = type == Type::Guide ? speed : speed * c->speedFactor;
    if (AdvanceHead(rolling)) Roll(rolling);
}

bool Ball::AdvanceHead(float headSpeed) {
    PathPoint at = pathPoint();
    switch (path().Advance(at, heading(), headSpeed * kDeltaTime)) {
        case Path::Step::NotWalkable:
            return false;
        case Path::Step::ReachedHole:
            pathIndex = at.segment;
            reachedHole = true;
            Remove();
            return false;
        case Path::Step::Moved:
            pathIndex = at.segment;
            SetPosition(at.position);
            return true;
    }
    return false;
}

void Ball::UpdateRollAxis() {
    // Perpendicular to the segment the ball rolls along.
    if (std::optional<Vec3> d = path().Heading(pathIndex, heading())) {
        rollAxis = Vec3{-d->y, d->x, 0};
    }
}

void Ball::Roll(float rollSpeed) {
    if (NeverRolls(type)) return;
    UpdateRollAxis();
    roll_.Rotate(rollAxis, -kRollRate * rollSpeed * kDeltaTime);
}

void Ball::Roll(Vec3 v, float rollSpeed) {
    if (NeverRolls(type)) return;
    rollAxis = FlatNormal(v);
    roll_.Rotate(rollAxis, -rollSpeed * kDeltaTime);
}

void Ball::UpdateShadow() {
    if (Object* s = shadow.Get()) s->SetPosition(Position() + kShadowOffset);
}

void Ball::UpdateIceCover() {
    if (Object* c = iceCover.Get()) c->SetPosition(Position() - Vec3{0, 0, RADIUS + 0.01f});
}

void Ball::Remove() {
    if (status == Status::Destroyed) return;
    Unlink();
    Scene& sc = scene();
    if (status == Status::Exploding) {
        constexpr float kVanishTime = 0.4f;
        if (object().collider) object().collider->enabled = false;
        sc.Destroy(object(), kVanishTime);
        if (Object* s = shadow.Get()) sc.Destroy(*s, kVanishTime);
        if (Object* c = iceCover.Get()) sc.Destroy(*c, kVanishTime);
        engine().tweens().Scale(object(), Vec3{0, 0, 0}, kVanishTime);
    } else {
        sc.Destroy(object());
        if (Object* s = shadow.Get()) sc.Destroy(*s);
        if (Object* c = iceCover.Get()) sc.Destroy(*c);
        // What hurries off a cleared path was no longer the player's to stop.
        if (reachedHole && KindInfo(type).countsWhenFallen && !hurrying) {
            LevelScope::Notify(sc, &ChainEvents::ballFell, *this);
        }
    }
    // Taken out first so that it runs once even if the subscriber removes more balls.
    if (auto callback = std::move(onDestroyed)) {
        onDestroyed = nullptr;
        callback(*this);
    }
    status = Status::Destroyed;
}

void Ball::Unlink() {
    if (Ball* f = follower()) {
        f->SetLeader(nullptr);
        if (status == Status::Moving ||
            (status == Status::Exploding && f->status == Status::Moving)) {
            if (replacingPusher || pendingReplacingPusher) speed = WithoutReplaceSpeed(speed);
            // The rear part takes over this ball's motion.
            f->easingToSpeed = easingToSpeed;
            f->pushedToJoin = pushedToJoin;
            // Rolling back under the backward effect goes with it, so that its end finds it.
            if (rollingBackward) {
                f->rollingBackward = true;
                f->speedBeforeBackward = speedBeforeBackward;
            }
            f->SetSpeed(speed);
            for (Ball* b = f->follower(); b; b = b->follower()) {
                b->SetSpeedAtOnce(speed);
            }
        }
    }
    if (Ball* l = leader()) l->SetFollower(nullptr);
    EndReplacingPusher();
}

void Ball::Start() {
    Chain* c = controller.Get();
    if (c && IsHead() && status == Status::Moving && type != Type::Guide) {
        easingToSpeed = c->cruisingSpeed;
        SetSpeed(ENTRY_SPEED);
    }
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (!registry) return;
    Object* parent = c ? &c->object() : nullptr;
    if (KindInfo(type).castsShadow && registry->ballShadow) {
        shadow = &scene().Instantiate(registry->ballShadow, Position(), 0, parent);
        UpdateShadow();
    }
    // An icing contact before this first frame may have made the cover already.
    if (iceLayer > 0 && registry->iceCover && !iceCover) {
        Object& cover = scene().Instantiate(registry->iceCover, Position(), 0, parent);
        auto& sprites = registry->iceCoverSprites;
        size_t picture = static_cast<size_t>(iceLayer - 1);
        if (auto* decal = cover.GetComponent<BallDecal>(); decal && picture < sprites.size()) {
            decal->texture = sprites[picture];
        }
        iceCover = &cover;
        UpdateIceCover();
    }
}

void Ball::Update() {
    UpdateVisual();
}

void Ball::UpdateVisual() {
    auto aim = [this] {
        LevelState* level = LevelScope::In(scene());
        if (level && level->events.launcherDirection) return level->events.launcherDirection();
        return flightDirection.SqrLength() > 0 ? flightDirection : Vec3{0, 1, 0};
    };
    switch (status) {
        case Status::Preparing:
            Roll(aim(), kWaitingRollSpeed);
            break;
        case Status::Joining:
            roll_.Rotate({0, 0, 1}, -kJoiningSpin * kDeltaTime);
            break;
        case Status::Flying:
            SetPosition(Position() + flightDirection * (kDeltaTime * FLYING_SPEED));
            if (PlayField::FarOutside(Position())) {
                // Normally the field's edge removes a missed shot; whatever it missed, a
                // flight always ends, or the launcher would never fire again.
                Remove();
                LevelScope::Ensure(scene()).play.EndFlying();
                return;
            }
            Roll(aim(), kFlyingRollSpeed);
            break;
        default:
            break;
    }
    if (shadow) UpdateShadow();
    if (iceLayer != 0 && iceCover) UpdateIceCover();
}

void Ball::Draw(DrawList& out) const {
    DrawBall(out, 0, true);
}

void Ball::DrawBall(DrawList& out, float rotation, bool showRoll) const {
    Vec3 p = Position();
    float scale = object().WorldScale().x;
    float size = DIAMETER * scale;
    if (size <= 0) return;
    const TextureId shown = HighContrastBalls::Shown(material);
    out.Sprite(shown, p, {size, size}, rotation, Color{}, UiLayers::kField);
    // The flat high-contrast set stays free of marks that could be read as part of a symbol.
    if (!showRoll || shown != material) return;
    // Three marks fixed on the ball's surface; as it rolls they travel across the face
    // towards the direction of motion and slip round the rim.
    static const std::array<Vec3, 3> kMarks = {Vec3{0, 0, -1}, Vec3{0.87f, 0, 0.5f},
                                               Vec3{-0.87f, 0, 0.5f}};
    for (const Vec3& mark : kMarks) {
        Vec3 v = roll_.Apply(mark);
        if (v.z > -0.2f) continue;  // on the far side
        float facing = -v.z;
        Vec3 at = p + Vec3{v.x, v.y, 0} * (RADIUS * 0.72f * scale);
        at.z -= 0.001f;  // just in front of the ball
        out.Circle(at, 0.035f * scale * facing, Color(255, 255, 255).WithAlphaF(0.55f * facing),
                   UiLayers::kField);
    }
}
