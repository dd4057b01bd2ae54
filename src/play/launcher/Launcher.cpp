#include "play/launcher/Launcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/launcher/TouchArea.h"
#include "play/level/LevelPlay.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"
#include "shell/sound/Sound.h"
#include "shell/ui/BackKey.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/UiLayers.h"

Launcher* Launcher::In(const Scene& scene) {
    return scene.FindComponent<Launcher>();
}

namespace {

// The pointer is over a button or another part of the interface, which takes it instead.
bool PointerOverInterface(Engine& engine) {
    const Vec3 at =
        engine.camera().ScreenToWorld(engine.input().PointerX(), engine.input().PointerY());
    return PointerRouter::AnyAt(engine.scene(), at);
}

// The launcher waits while bombs rain on the field.
bool BombRainFalling(const Scene& scene) {
    const auto* effects = scene.FindComponent<LevelWideEffects>();
    return effects && effects->bombRainsRunning != 0;
}

constexpr float kRadToDeg = 57.2957795f;
// The aim of the fixed modes is taken from far along the axis, as the launcher art expects.
constexpr float kFarAway = 100000.f;
// Held aim keys: fine steps for the first fifth of a second, then up to four times as fast
// over the next half second.
constexpr int kFineSteps = 12;
constexpr float kRampSteps = 30.f;
constexpr float kFastFactor = 4.f;
constexpr float kFineDegrees = 0.5f;
constexpr float kFineSlide = 0.02f;
// How far ahead of the barrel a key shot aims; any point along it gives the same direction.
constexpr float kAimReach = 10.f;

bool DialogShowing(const Scene& scene) {
    const DialogController* dialogs = DialogController::In(scene);
    return dialogs && dialogs->IsDialogShowing();
}

void PlayShootSound(Engine& engine) {
    if (Sound* sound = Sound::Of(engine)) sound->Play(Sound::Effect::Shoot, Sound::kGameVolume);
}

// The ball-swap hint ends when the player swaps.
void CloseSwitchBallsGuide(const Scene& scene) {
    GuideController* guides = GuideController::In(scene);
    if (guides && guides->IsShowing(Guide::Type::SwitchBalls)) {
        guides->Done(Guide::Type::SwitchBalls);
    }
}
}  // namespace

void Launcher::Awake() {
    ChainEvents& events = LevelScope::Ensure(scene()).events;
    events.setUpLauncher = [this](const LevelDefinition& level) { SetUp(level); };
    events.launcherDirection = [this] { return currentDirection; };
    events.dropLostColours = [this] { UpdateBalls(); };
    events.turnToThunder = [this] { RequestSpecial(BallKind::Thunder); };
    BackKey::SetFieldTakesCancel(engine(), [this] { return FieldHasControls(); });
}

void Launcher::OnDestroy() {
    if (LevelState* level = LevelScope::In(scene())) {
        ChainEvents& events = level->events;
        events.setUpLauncher = nullptr;
        events.launcherDirection = nullptr;
        events.dropLostColours = nullptr;
        events.turnToThunder = nullptr;
    }
    BackKey::SetFieldTakesCancel(engine(), nullptr);
}

void Launcher::Start() {
    // Only a pointer that moves after the level started turns the launcher.
    lastPointerX_ = engine().input().PointerX();
    lastPointerY_ = engine().input().PointerY();
    if (TouchArea* area = uiEvent.Get()) {
        area->onPress = [this] { OnLauncherPressed(); };
        area->onRelease = [this] { OnLauncherReleased(); };
    }
    Timer::Schedule(*this, FIRST_SPAWN_DELAY, [this] { SpawnBalls(); });
}

Object& Launcher::Carrier() const {
    Object* parent = object().Parent();
    return parent ? *parent : object();
}

Ball* Launcher::CurrentBall() const {
    return slots[0].ball.Get();
}
Ball* Launcher::NextBall() const {
    return slots[1].ball.Get();
}

void Launcher::SetUp(const LevelDefinition& definition) {
    type = definition.shooterType;
    Carrier().SetPosition(definition.launcherPosition);
}

void Launcher::Update() {
    CheckActions();
    CheckInput();
}

bool Launcher::FieldHasControls() const {
    LevelPlay* level = LevelPlay::In(scene());
    if (level && level->status != LevelPlay::Status::Playing) return false;
    return !DialogShowing(scene());
}

float Launcher::AimStep(Type type, int heldSteps) {
    float factor = 1.f;
    if (heldSteps > kFineSteps) {
        factor = std::min(
            kFastFactor,
            1.f + (kFastFactor - 1.f) * static_cast<float>(heldSteps - kFineSteps) / kRampSteps);
    }
    return (type == Type::Rotate ? kFineDegrees : kFineSlide) * factor;
}

void Launcher::CheckActions() {
    Engine& e = engine();
    const Input& in = e.input();
    if (!FieldHasControls() || BackKey::AnyScreenUp(e)) return;
    const bool swap = in.ActionPressedThisStep(Action::Swap) ||
                      (in.ActionPressedThisStep(Action::Cancel) && !BackKey::CancelMeansBack(e));
    if (swap) {
        ExchangeBalls();
        CloseSwitchBallsGuide(scene());
    }
    // Left turns the barrel anticlockwise, as it does for a player behind it. Tracks along
    // the side also take up and down as they are on the screen.
    float steer = 0;
    auto held = [&](Action a, float sign) {
        if (int steps = in.ActionHeldSteps(a)) steer += sign * AimStep(type, steps);
    };
    const bool sideTrack = type == Type::Left || type == Type::Right;
    held(Action::Left, type == Type::Right ? 1.f : -1.f);
    held(Action::Right, type == Type::Right ? -1.f : 1.f);
    if (sideTrack) {
        held(Action::Up, 1.f);
        held(Action::Down, -1.f);
    }
    if (type == Type::Rotate) steer = -steer;
    if (steer != 0) SteerAim(steer);
    if (!in.ActionHeld(Action::Fire)) return;
    if (BombRainFalling(scene())) return;
    Shoot(AimPoint());
}

void Launcher::SteerAim(float amount) {
    Vec3 at = Carrier().Position();
    switch (type) {
        case Type::Rotate: {
            // Anticlockwise by `amount` degrees.
            float radians = amount / kRadToDeg;
            float c = std::cos(radians), s = std::sin(radians);
            Vec3 d = currentDirection;
            Aim(at + Vec3(d.x * c - d.y * s, d.x * s + d.y * c, 0) * kAimReach);
            break;
        }
        case Type::Up:
        case Type::Down:
            Aim({at.x + amount, at.y, 0});
            break;
        case Type::Left:
        case Type::Right:
            Aim({at.x, at.y + amount, 0});
            break;
    }
}

Vec3 Launcher::AimPoint() const {
    Vec3 at = Carrier().Position();
    if (type == Type::Rotate) return at + currentDirection * kAimReach;
    return {at.x, at.y, 0};
}

void Launcher::CheckInput() {
    Engine& e = engine();
    const Input& in = e.input();
    const bool held = in.PointerHeld();
    const bool moved = in.PointerX() != lastPointerX_ || in.PointerY() != lastPointerY_;
    lastPointerX_ = in.PointerX();
    lastPointerY_ = in.PointerY();
    if (!held && !moved) return;
    // The touch area must have seen this step's press first, or a press on the launcher
    // would also fire.
    if (held) {
        if (TouchArea* area = uiEvent.Get()) area->Poll();
    }
    if (pointerDownOnLauncher) return;
    if (PointerOverInterface(engine())) return;
    if (DialogShowing(scene())) return;
    LevelPlay* level = LevelPlay::In(scene());
    if (level && level->status != LevelPlay::Status::Playing) return;
    Vec3 pointer = e.camera().ScreenToWorld(in.PointerX(), in.PointerY());
    pointer.z = 0;
    if (!held) {
        // The launcher follows the pointer as it moves, so the player sees where a ball
        // will go before firing it.
        Aim(pointer);
        return;
    }
    if (BombRainFalling(scene())) return;
    Shoot(pointer);
}

void Launcher::Aim(Vec3 touchPoint) {
    Object& cannon = Carrier();
    Vec3 at = object().Position();
    switch (type) {
        case Type::Rotate: {
            Vec3 towards = (touchPoint - cannon.Position()).Normalized();
            // A point on the launcher itself gives no direction; the aim stays as it was.
            if (towards.SqrLength() > 0) currentDirection = towards;
            break;
        }
        case Type::Up:
            currentDirection = Vec3(at.x, kFarAway, 0).Normalized();
            break;
        case Type::Down:
            currentDirection = Vec3(at.x, -kFarAway, 0).Normalized();
            break;
        case Type::Left:
            currentDirection = Vec3(-kFarAway, at.y, 0).Normalized();
            break;
        case Type::Right:
            currentDirection = Vec3(kFarAway, at.y, 0).Normalized();
            break;
    }
    if (currentDirection.SqrLength() > 0) {
        cannon.SetRotation(std::atan2(currentDirection.y, currentDirection.x) * kRadToDeg - 90.f);
    }
    // A point beyond the field's edge takes the launcher only to the end of its track: off the
    // field its shots would start beyond the edge that ends a missed shot.
    Vec3 p = cannon.Position();
    if (type == Type::Up || type == Type::Down) {
        cannon.SetPosition(
            {std::clamp(touchPoint.x, -TRACK_HALF_WIDTH, TRACK_HALF_WIDTH), p.y, p.z});
    }
    if (type == Type::Left || type == Type::Right) {
        cannon.SetPosition(
            {p.x, std::clamp(touchPoint.y, -TRACK_HALF_HEIGHT, TRACK_HALF_HEIGHT), p.z});
    }
}

Vec3 Launcher::FlightDirection() const {
    switch (type) {
        case Type::Rotate:
            return currentDirection;
        case Type::Up:
            return Vec3(0, 1, 0) * flightSpeedFactor;
        case Type::Down:
            return Vec3(0, -1, 0) * flightSpeedFactor;
        case Type::Left:
            return Vec3(-1, 0, 0) * flightSpeedFactor;
        case Type::Right:
            return Vec3(1, 0, 0) * flightSpeedFactor;
    }
    return currentDirection;
}

void Launcher::Shoot(Vec3 touchPoint) {
    Ball* ball = CurrentBall();
    if (!ball || !LevelScope::Ensure(scene()).play.IsCalm() || !canShoot) return;
    flyingBall = ball;
    Aim(touchPoint);
    ball->flightDirection = FlightDirection();
    if (SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        std::string grade = std::to_string(RunState::Of(engine()).cannonGrade);
        skeleton->SetAnimation(1, "ban" + grade, false);
        skeleton->AddAnimation(1, "idle" + grade, true, 0);
    }

    // A ball fired while it still slides into place after a swap leaves from where it is;
    // otherwise the slide would keep pulling it back to the launcher while it flies.
    engine().tweens().KillAll(ball->object());
    ball->Fly();
    slots[0].ball.Reset();
    ReplaceBall();
    if (LevelPlay* level = LevelPlay::In(scene())) level->OnShot();
    PlayShootSound(engine());
}

void Launcher::ReplaceBall() {
    isReplacing = true;
    Ball* next = NextBall();
    Object* anchor = slots[0].transform.Get();
    if (!next || !anchor) {
        // Nothing to move: the replacement ends at once rather than leaving the flag raised.
        OnReplaceBallComplete();
        return;
    }
    engine()
        .tweens()
        .MoveLocal(next->object(), anchor->localPosition, MOVE_TIME)
        .OnComplete([this] { OnReplaceBallComplete(); });
}

void Launcher::OnReplaceBallComplete() {
    slots[0].ball = slots[1].ball;
    slots[1].ball.Reset();
    SpawnBalls();
    isReplacing = false;
    RunPendingUpdate();
}

void Launcher::SpawnBalls(std::optional<BallKind> kind, std::optional<int> number) {
    Object& cannon = Carrier();
    for (size_t i = 0; i < slots.size(); ++i) {
        LauncherPlace& slot = slots[i];
        if (kind && slot.ball && slot.ball->type != *kind) DropWaitingBall(slot);
        if (!slot.ball) {
            if (Ball* ball = Chain::Spawn(scene(), kind)) {
                Object& o = ball->object();
                o.SetParent(&cannon, false);
                o.localPosition = slot.transform ? slot.transform->localPosition : Vec3{};
                ball->status = Ball::Status::Preparing;
                slot.ball = ball;
            }
        }
        if (number && static_cast<int>(i) == *number - 1) break;
    }
}

void Launcher::DropWaitingBall(LauncherPlace& slot) {
    if (Ball* ball = slot.ball.Get()) {
        if (Object* shadow = ball->shadow.Get()) scene().Destroy(*shadow);
        scene().Destroy(ball->object());
    }
    slot.ball.Reset();
}

void Launcher::UpdateBalls() {
    pendingPlaceChange = [this] { UpdateBalls(); };
    if (IsMoving()) return;
    for (LauncherPlace& slot : slots) {
        Ball* ball = slot.ball.Get();
        if (!ball || KindInfo(ball->type).keptWhenColourLeaves) continue;
        if (LevelScope::Ensure(scene()).colours.CountOf(ball->type) == 0) DropWaitingBall(slot);
    }
    SpawnBalls();
    pendingPlaceChange = nullptr;
    EndOwedFlights();
}

void Launcher::RequestSpecial(BallKind kind, Flight flight) {
    std::optional<int> places;
    switch (KindInfo(kind).firable) {
        case Firable::No:
            Log::Error("The launcher cannot load a ball of kind " +
                       std::to_string(static_cast<int>(kind)));
            if (flight == Flight::EndsWithChange) LevelScope::Ensure(scene()).play.EndFlying();
            return;
        case Firable::InHand:
            places = 1;
            break;
        case Firable::EveryPlace:
            break;
    }
    LoadSpecial(kind, places, flight);
}

void Launcher::LoadSpecial(BallKind kind, std::optional<int> number, Flight flight) {
    if (flight == Flight::EndsWithChange) ++owedFlightEnds_;
    pendingPlaceChange = [this, kind, number] { LoadSpecial(kind, number, Flight::Untouched); };
    if (IsMoving()) return;
    Timer::Schedule(*this, 0, [this, kind, number] {
        // A shot fired since the request started a replacement: the change waits for it, so
        // the new ball never lands in a place that is being refilled.
        if (IsMoving()) return;
        SpawnBalls(kind, number);
        pendingPlaceChange = nullptr;
        EndOwedFlights();
    });
}

void Launcher::EndOwedFlights() {
    for (; owedFlightEnds_ > 0; --owedFlightEnds_) {
        LevelScope::Ensure(scene()).play.EndFlying();
    }
}

void Launcher::RunPendingUpdate() {
    if (!pendingPlaceChange) return;
    ApplyUpdate pending = pendingPlaceChange;
    pending();
}

void Launcher::ExchangeBalls() {
    Ball* current = CurrentBall();
    Ball* next = NextBall();
    if (!current || !next) return;
    isExchanging = true;
    Object* anchor0 = slots[0].transform.Get();
    Object* anchor1 = slots[1].transform.Get();
    auto& tweens = engine().tweens();
    tweens.MoveLocal(next->object(), anchor0 ? anchor0->localPosition : Vec3{}, MOVE_TIME);
    tweens.MoveLocal(current->object(), anchor1 ? anchor1->localPosition : Vec3{}, MOVE_TIME);
    std::swap(slots[0].ball, slots[1].ball);
    Timer::Schedule(*this, MOVE_TIME, [this] {
        isExchanging = false;
        RunPendingUpdate();
    });
}

void Launcher::OnLauncherPressed() {
    pointerDownOnLauncher = true;
    ExchangeBalls();
    CloseSwitchBallsGuide(scene());
}

void Launcher::OnLauncherReleased() {
    pointerDownOnLauncher = false;
}

void Launcher::Draw(DrawList& out) const {
    // The body sits behind its balls and turns with the carrier; its barrel points up.
    const Object& cannon = Carrier();
    if (drawsBody) {
        Vec3 at = cannon.Position();
        at.z += 0.5f;
        out.Sprite(TextureId::Named("launcher"), at, {LAUNCHER_SIZE, LAUNCHER_SIZE},
                   cannon.Rotation(), Color(), UiLayers::kField);
    }
    // The guide shows the next shot: none while one flies or the field is paused.
    const Ball* ball = CurrentBall();
    if (ball && !flyingBall && !RunState::Of(engine()).fieldPaused && aimGuide_.Shown()) {
        aimGuide_.Draw(scene(), ball->Position(), FlightDirection(), out);
    }
}
