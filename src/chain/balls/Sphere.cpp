/*
 * Runs a ball through its states, from waiting at the launcher through flight and joining to
 * moving on the path, and then its removal. Balls in a chain are linked by leader and follower:
 * the front ball finds its own way along the waypoints, while a ball with a leader copies its
 * motion and sits one diameter of path behind it. MyUpdate does the path motion; Update does the
 * launcher spin, the flight, the shadow and the ice cover. MyDestroy calls OnRemove first, so that
 * the ball behind inherits the motion and can lead the rear part.
 */
#include "chain/balls/Sphere.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chain/SphereController.h"
#include "chain/balls/HighContrastBalls.h"
#include "chain/balls/MonoUtils.h"
#include "chain/balls/SphereDecal.h"
#include "chain/level/ChainHooks.h"
#include "chain/level/GameState.h"
#include "chain/level/PlayField.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/ui/UiLayers.h"

int Sphere::a = 0;

namespace {

constexpr float kDeltaTime = Engine::kDeltaTime;
// Degrees of roll per unit of path speed per second, and of the launcher balls' spin.
constexpr float kRollRate = 160.0f;
constexpr float kWaitingRollSpeed = 500.0f;
constexpr float kFlyingRollSpeed = 200.0f;
constexpr float kJoiningSpin = 200.0f;
const Vec3 kShadowOffset{0.07f, -0.07f, 0};

// Lets waypoints() return a reference even when the ball has no controller.
const std::vector<Vec3>& NoWaypoints() {
    static const std::vector<Vec3> empty;
    return empty;
}

// a ~ b, relative to their size, with a tiny floor near zero.
bool Approximately(float a, float b) {
    // The test is strict, so without the floor two zeros would not count as equal. Around 1.0 the
    // tolerance is 1e-6.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-12f);
}

bool NeverRolls(SphereKind k) {
    return k == SphereKind::Pusher || k == SphereKind::Bomb || k == SphereKind::BombTime;
}

// The direction turned a quarter to the left, as a roll axis: moving along +x gives +y.
Vec3 FlatNormal(Vec3 d) {
    return Vec3{-d.y, d.x, 0}.Normalized();
}

}  // namespace

// Sets both ends of the new link, but a null clears this ball's side alone. To part two balls,
// both sides must be cleared, as OnCut does.
void Sphere::SetLeader(Sphere* v) {
    _leader = v;
    if (v) v->_follower = this;
}

void Sphere::SetFollower(Sphere* v) {
    _follower = v;
    if (v) v->_leader = this;
}

Sphere* Sphere::newLeader() const {
    Sphere* l = leader();
    return l && l->type != Type::Hidden ? l : nullptr;
}

Sphere* Sphere::newFollower() const {
    Sphere* f = follower();
    return f && f->type != Type::Hidden && f->type != Type::Pusher ? f : nullptr;
}

const std::vector<Vec3>& Sphere::waypoints() const {
    SphereController* c = controller.Get();
    return c ? c->waypoints() : NoWaypoints();
}

const Paths::Segments& Sphere::Segments() const {
    static const Paths::Segments none;
    SphereController* c = controller.Get();
    return c ? c->segments() : none;
}

// Null without a controller, so callers must check before using the list.
std::vector<Ref<Sphere>>* Sphere::spheres() const {
    SphereController* c = controller.Get();
    return c ? &c->spheres : nullptr;
}

Vec3 Sphere::destination() const {
    const auto& wp = waypoints();
    if (wp.empty()) return Position();
    // pathIndex is the waypoint behind the ball, so at index 4 a forward ball heads for waypoint 5
    // and one rolling back heads for 4. The clamp keeps the last waypoint as the target at the
    // path's end.
    int i = _direction == 1 ? pathIndex + 1 : pathIndex;
    return wp[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(wp.size()) - 1))];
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

Vec3 Sphere::Position() const {
    const Object& o = object();
    return UnderPlainParent(o) ? o.localPosition : o.Position();
}

void Sphere::SetPosition(Vec3 p) {
    // Must use the same test as Position(), so that what is written here is what is read back.
    Object& o = object();
    if (UnderPlainParent(o)) {
        o.localPosition = p;
    } else {
        o.SetPosition(p);
    }
}

void Sphere::Init(SphereController& c) {
    controller = &c;
    pathIndex = 0;
    const auto& wp = c.waypoints();
    if (!wp.empty()) SetPosition(wp[0]);
}

void Sphere::Fly() {
    status = Status::Flying;
    // Paired with the EndFlying that UpdateVisual calls when a shot leaves the field.
    GameState::BeginFlying();
    object().SetParent(nullptr, true);
}

void Sphere::BeginJoining() {
    GameState::BeginJoining();
}

void Sphere::SetSpeedAtOnce(float s) {
    // A tween still running would overwrite the new speed at its next step.
    engine().tweens().Kill(speedTween_);
    speed = s;
}

// With a target speed set, `s` is just the starting value: SetSpeed(8) with a target of 2 and 3 s
// left eases from 8 to 2 over those 3 s. Once the slow-down time is over, the speed becomes 2 at
// once. A ball that is pushed, replacing the pusher or without a target keeps `s`.
void Sphere::SetSpeed(float s) {
    engine().tweens().Kill(speedTween_);
    if (pushing || replacingPusher || !tweeningTo) {
        speed = s;
    } else {
        ChangeSpeedValue(s, *tweeningTo, GetRemainingTime());
    }
}

void Sphere::ChangeSpeedValue(float from, float to, float time) {
    engine().tweens().Kill(speedTween_);
    // Nothing to ease: the target is set directly, and OnCompleteUpdateSpeed is not called on this
    // way out.
    if (from == to || time == 0) {
        speed = to;
        return;
    }
    // Set now so that the speed is already right before the tween's first step.
    speed = from;
    speedTween_ = engine()
                      .tweens()
                      .Value(*this, from, to, time, [this](float v) { OnUpdateSpeed(v); })
                      .SetEase(Ease::Linear)
                      .OnComplete([this] { OnCompleteUpdateSpeed(); })
                      .Id();
}

// Called for a ball with a leader at each path step, so speed, direction and pause spread
// backwards from the front ball. The leader's tween is not copied; its result arrives through
// `speed`.
void Sphere::CopyArgs(const Sphere& s) {
    speed = s.speed;
    tweeningTo = s.tweeningTo;
    _direction = s._direction;
    isPausing = s.isPausing;
}

float Sphere::GetRemainingTime() const {
    SphereController* c = controller.Get();
    if (!c) return 0;
    return std::max(c->endSlowDownTime - static_cast<float>(engine().Time()), 0.0f);
}

std::optional<Vec3> Sphere::GetPosition(const Sphere& marker, int side, float distance,
                                        int& outPathIndex) const {
    SphereController* c = controller.Get();
    if (!c) return std::nullopt;
    return c->GetPosition(marker.Position(), marker.pathIndex, side, distance, outPathIndex);
}

// How far the ball is past its waypoint, in a straight line; 0 when the index is off the path.
float Sphere::DistanceToIndex() const {
    const auto& wp = waypoints();
    if (pathIndex < 0 || pathIndex >= static_cast<int>(wp.size())) return 0;
    return Vec3::Distance(Position(), wp[static_cast<size_t>(pathIndex)]);
}

// Counts whole segments from the waypoint at pathIndex, so the value changes as waypoints are
// passed, not with each step. With lengths 2, 3, 4 and index 1 it is 7.
float Sphere::GetDistanceToEnd() const {
    const auto& lengths = Segments().lengths;
    float sum = 0;
    for (int i = std::max(pathIndex, 0); i < static_cast<int>(lengths.size()); ++i) {
        sum += lengths[static_cast<size_t>(i)];
    }
    return sum;
}

float Sphere::GetDistance(const Sphere& from, const Sphere& to) const {
    if (from.pathIndex > to.pathIndex) return -from.DistanceToIndex();
    const auto& lengths = Segments().lengths;
    float sum = 0;
    int end = std::min(to.pathIndex, static_cast<int>(lengths.size()));
    for (int i = std::max(from.pathIndex, 0); i < end; ++i) {
        sum += lengths[static_cast<size_t>(i)];
    }
    // Swaps the part of each ball's own segment: with lengths 2, 3, 4, 5, from 0.5 past waypoint 1
    // to 0.2 past waypoint 3 is 3 + 4 + 0.2 - 0.5 = 6.7.
    return sum + to.DistanceToIndex() - from.DistanceToIndex();
}

// An unlinked ball is its own head, and null gives null. The links must never form a ring, or this
// walk would not end.
Sphere* Sphere::GetHead(Sphere* from) {
    while (from && from->leader()) {
        from = from->leader();
    }
    return from;
}

Sphere* Sphere::GetTail(Sphere* from) {
    while (from && from->follower()) {
        from = from->follower();
    }
    return from;
}

// A linear search; -1 when there is no controller or the ball is not in its list.
int Sphere::IndexInList() const {
    auto* list = spheres();
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].Get() == this) return static_cast<int>(i);
    }
    return -1;
}

Sphere* Sphere::GetNext() const {
    return GetNext(IndexInList());
}

// The next ball is one place earlier in the list. Index 0 has none, and the -1 of a ball outside
// the list gives null too. An index equal to the size is allowed and gives the last ball.
Sphere* Sphere::GetNext(int index) const {
    auto* list = spheres();
    if (!list || index <= 0 || index > static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index - 1)].Get();
}

Sphere* Sphere::GetPrevious() const {
    int i = IndexInList();
    // The check is needed because GetPrevious(-1) is valid and returns the first ball of the list.
    return i < 0 ? nullptr : GetPrevious(i);
}

Sphere* Sphere::GetPrevious(int index) const {
    auto* list = spheres();
    if (!list || index < -1 || index + 1 >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index + 1)].Get();
}

// The two calls overwrite both ends of the old link between `a` and `c`, so it need not be cut
// first. `a` may be null, which makes this ball the head.
void Sphere::InsertBetween(Sphere* a, Sphere& c) {
    SetLeader(a);
    c.SetLeader(this);
}

void Sphere::OnCut() {
    // The follower must be released before this ball forgets it in the next statement.
    if (Sphere* f = follower()) f->SetLeader(nullptr);
    SetFollower(nullptr);
}

void Sphere::MyUpdate() {
    if (status == Status::Joining) {
        UpdateJoining();
        return;
    }
    if (status != Status::Moving) return;
    SphereController* c = controller.Get();
    if (!c) return;

    if (Sphere* l = leader()) {
        CopyArgs(*l);
        // WalkPath writes to a copy, so a failed walk leaves pathIndex as it was.
        int index = pathIndex;
        std::optional<Vec3> p = SphereController::WalkPath(
            c->waypoints(), c->segments(), l->Position(), l->pathIndex, -1, DIAMETER, index);
        // Not yet a diameter of path behind the leader: wait on the entry point.
        if (!p) return;
        pathIndex = index;
        SetPosition(*p);
        // A paused ball still takes its place behind the leader; just the roll stops.
        if (!isPausing) UpdateRotation(speed);
        return;
    }

    // The controllers' pause holds a front ball only at its default speed, so a part that is still
    // easing or being pushed carries on. The game's own pause holds any front ball except a Trace.
    isPausing = (SphereController::isPausing && Approximately(speed, c->defaultSpeed)) ||
                (GameState::pauseGame && type != Type::Trace);
    needBackwarding = GameState::IsBackwarding() && Approximately(speed, c->defaultSpeed);
    if (isPausing) return;
    if (needBackwarding) BeginBackwarding();
    // False also means that the ball may just have been destroyed, so it must not be rolled.
    if (UpdateLeaderPosition(speed)) UpdateRotation(speed);
}

bool Sphere::UpdateLeaderPosition(float headSpeed) {
    const auto& wp = waypoints();
    const auto& lengths = Segments().lengths;
    const int count = static_cast<int>(wp.size());
    // The indexing below relies on exactly one length for each pair of neighbouring waypoints.
    if (count < 2 || static_cast<int>(lengths.size()) != count - 1) return false;
    float step = headSpeed * kDeltaTime;
    // What is left of the step after reaching the destination. Going forward from 0.9 along a
    // segment of length 1 with a step of 0.3, the rest is 0.2, so the ball moves on to the next
    // segment.
    float rest = step - Vec3::Distance(destination(), Position());
    if (rest > 0) {
        int idx = pathIndex + _direction;
        pathIndex = idx;
        while (idx >= 1 && idx <= count - 2) {
            // |wp[idx + direction] - wp[idx]|
            rest -= lengths[static_cast<size_t>(_direction == 1 ? idx : idx - 1)];
            // Going forward, one step never carries the ball beyond the start of the last segment:
            // with 10 waypoints it stops at index 8, however long the step. Index 9, the hole, is
            // reached by a later step that starts on that segment.
            if (rest <= 0 || idx == count - 2) {
                pathIndex = idx;
                break;
            }
            idx += _direction;
        }
        if (pathIndex >= count - 1) {
            // Set before MyDestroy, which reads it to decide whether to report the loss.
            isFallingHole = true;
            MyDestroy();
            return false;
        }
        if (pathIndex < 0) pathIndex = 0;
    }
    // Never past the destination: a head rolling back then rests on the first waypoint
    // instead of stepping to and fro across it.
    SetPosition(Vec3::MoveTowards(Position(), destination(), step));
    return true;
}

void Sphere::CalculateRotateAxis() {
    const auto& dirs = Segments().directions;
    int next = pathIndex + _direction;
    int count = static_cast<int>(dirs.size()) + 1;
    // With no segment in the direction of travel, the last axis is kept.
    if (pathIndex < 0 || next < 0 || pathIndex >= count || next >= count) return;
    // Perpendicular to wp[next] - wp[pathIndex], from the measured segment directions.
    Vec3 d =
        _direction == 1 ? dirs[static_cast<size_t>(pathIndex)] : -dirs[static_cast<size_t>(next)];
    rotateAxis = Vec3{-d.y, d.x, 0};
}

void Sphere::UpdateRotation(float rollSpeed) {
    if (NeverRolls(type)) return;
    CalculateRotateAxis();
    // The axis lies to the left of the motion, so a negative angle carries the near side forwards:
    // moving along +x, the point at -z swings towards +x.
    roll_.Rotate(rotateAxis, -kRollRate * rollSpeed * kDeltaTime);
}

// Here the speed is in degrees per second, not path speed, because launcher balls spin without
// following the path.
void Sphere::UpdateRotation(Vec3 v, float rollSpeed) {
    if (NeverRolls(type)) return;
    rotateAxis = FlatNormal(v);
    roll_.Rotate(rotateAxis, -rollSpeed * kDeltaTime);
}

void Sphere::UpdateShadow() {
    if (Object* s = shadow.Get()) s->SetPosition(Position() + kShadowOffset);
}

void Sphere::UpdateIceCover() {
    // Smaller z is nearer the viewer, so this puts the cover just in front of the ball's surface.
    if (Object* c = iceCover.Get()) c->SetPosition(Position() - Vec3{0, 0, RADIUS + 0.01f});
}

void Sphere::MyDestroy() {
    if (status == Status::Destroyed) return;
    // Must run while the status still tells how the ball is going, because OnRemove passes on
    // motion only for a moving or exploding ball.
    OnRemove();
    Scene& sc = scene();
    if (status == Status::Exploding) {
        constexpr float kVanishTime = 0.4f;
        // The ball stays for the time it takes to shrink, and must not touch others meanwhile.
        if (object().collider) object().collider->enabled = false;
        sc.Destroy(object(), kVanishTime);
        if (Object* s = shadow.Get()) sc.Destroy(*s, kVanishTime);
        if (Object* c = iceCover.Get()) sc.Destroy(*c, kVanishTime);
        engine().tweens().Scale(object(), Vec3{0, 0, 0}, kVanishTime);
    } else {
        // The code below still uses this ball, so the scene must not free it within this call.
        sc.Destroy(object());
        if (Object* s = shadow.Get()) sc.Destroy(*s);
        if (Object* c = iceCover.Get()) sc.Destroy(*c);
        bool counts = type != Type::Pusher && type != Type::Trace && type != Type::Stone;
        if (isFallingHole && counts && ChainHooks::increaseFallingHole) {
            ChainHooks::increaseFallingHole(*this);
        }
    }
    // Taken out first so that it runs once even if the subscriber removes more balls.
    if (auto callback = std::move(onDestroyed)) {
        // A moved-from function has no specified content, so it is emptied explicitly.
        onDestroyed = nullptr;
        callback(*this);
    }
    status = Status::Destroyed;
}

void Sphere::OnRemove() {
    if (Sphere* f = follower()) {
        f->SetLeader(nullptr);
        if (status == Status::Moving ||
            (status == Status::Exploding && f->status == Status::Moving)) {
            // Taken out before the speed is handed on, or the rear part would keep the speed meant
            // for replacing the pusher.
            if (replacingPusher || pendingReplacingPusher) speed = WithoutReplaceSpeed(speed);
            // The rear part takes over this ball's motion.
            f->tweeningTo = tweeningTo;
            f->pushing = pushing;
            // Rolling back under the backward effect goes with it, so that its end finds it.
            if (isBackwarding) {
                f->isBackwarding = true;
                f->speedBeforeBackwarding = speedBeforeBackwarding;
            }
            // Comes after tweeningTo and pushing are copied, because SetSpeed reads both. This
            // follower is now a head, so it gets a tween of its own where one is due.
            f->SetSpeed(speed);
            // The balls further back get the plain speed, which also ends any tween they had; from
            // the next step they copy from the ball ahead.
            for (Sphere* b = f->follower(); b; b = b->follower()) {
                b->SetSpeedAtOnce(speed);
            }
        }
    }
    if (Sphere* l = leader()) l->SetFollower(nullptr);
    EndReplacingPusher();
}

void Sphere::Start() {
    SphereController* c = controller.Get();
    if (c && isHeader() && status == Status::Moving && type != Type::Trace) {
        // Must be set before SetSpeed, which then starts at the entry speed and eases down to the
        // default one.
        tweeningTo = c->defaultSpeed;
        SetSpeed(ENTRY_SPEED * c->speedFactor);
    }
    MonoUtils* registry = MonoUtils::instance;
    if (!registry) return;
    Object* parent = c ? &c->object() : nullptr;
    if ((IsNormalColor(type) || type == Type::MultiColor) && registry->ballShadow) {
        shadow = &scene().Instantiate(registry->ballShadow, Position(), 0, parent);
        UpdateShadow();
    }
    // An icing contact before this first frame may have made the cover already.
    if (iceLayer > 0 && registry->iceCover && !iceCover) {
        Object& cover = scene().Instantiate(registry->iceCover, Position(), 0, parent);
        auto& sprites = registry->iceCoverSprites;
        // One layer is picture 0. With more layers than pictures, the template's own picture
        // stays.
        size_t picture = static_cast<size_t>(iceLayer - 1);
        if (auto* decal = cover.GetComponent<SphereDecal>(); decal && picture < sprites.size()) {
            decal->texture = sprites[picture];
        }
        iceCover = &cover;
        UpdateIceCover();
    }
}

void Sphere::Update() {
    UpdateVisual();
}

void Sphere::UpdateVisual() {
    auto aim = [this] {
        // The launcher's aim wins while it is hooked up; without it the ball's flight direction is
        // used, and straight up if that is zero.
        if (ChainHooks::launcherDirection) return ChainHooks::launcherDirection();
        return flyingDirection.SqrLength() > 0 ? flyingDirection : Vec3{0, 1, 0};
    };
    switch (status) {
        case Status::Preparing:
            UpdateRotation(aim(), kWaitingRollSpeed);
            break;
        case Status::Joining:
            roll_.Rotate({0, 0, 1}, -kJoiningSpin * kDeltaTime);
            break;
        case Status::Flying:
            SetPosition(Position() + flyingDirection * (kDeltaTime * FLYING_SPEED));
            if (PlayField::FarOutside(Position())) {
                // Normally the field's edge removes a missed shot; whatever it missed, a
                // flight always ends, or the launcher would never fire again.
                MyDestroy();
                // Closes the flight that Fly began, so that the count of flights stays in step.
                GameState::EndFlying();
                return;
            }
            UpdateRotation(aim(), kFlyingRollSpeed);
            break;
        default:
            break;
    }
    if (shadow) UpdateShadow();
    if (iceLayer != 0 && iceCover) UpdateIceCover();
}

void Sphere::Draw(DrawList& out) const {
    DrawBall(out, 0, true);
}

// The pusher passes its own rotation and no marks; Draw passes no rotation, since a round ball
// shows its turn through the marks.
void Sphere::DrawBall(DrawList& out, float rotation, bool showRoll) const {
    Vec3 p = Position();
    float scale = object().LossyScale().x;
    float size = DIAMETER * scale;
    // A vanishing ball shrinks to zero before it is removed.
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
        // Marks shrink and fade towards the rim: at 1 the opacity is 0.55, and at the cut-off of
        // 0.2 it is 0.11, so they do not pop out of sight.
        float facing = -v.z;
        Vec3 at = p + Vec3{v.x, v.y, 0} * (RADIUS * 0.72f * scale);
        at.z -= 0.001f;  // just in front of the ball
        out.Circle(at, 0.035f * scale * facing, Color(255, 255, 255).WithAlphaF(0.55f * facing),
                   UiLayers::kField);
    }
}
