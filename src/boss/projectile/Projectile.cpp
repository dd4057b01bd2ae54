/*
 * Flies boss shots from launch to removal. Launch builds the object, Start fixes the aim from
 * where the launcher or a chosen ball is at that moment, and Update then moves the shot by the
 * flight law in its class's row of kProjectileKinds. Update relies on the target, heading and
 * launcher start that Start stored. Arrival, leaving the field, old age and contact all finish in
 * End, while Draw and Describe only read the state.
 */
#include "boss/projectile/Projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "boss/battle/BattleClock.h"
#include "boss/battle/RemoveAfterContact.h"
#include "boss/battle/StepTowards.h"
#include "boss/projectile/LauncherHitEffect.h"
#include "boss/projectile/ProjectileTags.h"
#include "chain/level/PlayField.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/launcher/TouchArea.h"
#include "play/level/BattleView.h"
#include "shell/ui/UiLayers.h"

namespace {

using Flight = ProjectileKind::Flight;

constexpr const char* kLauncherTag = "Cannon";
constexpr const char* kBallTag = "Sphere";
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

// The live launcher wins; the point saved at firing serves only when the scene has no touch area.
Vec3 LauncherNow(const Scene& scene, const ShotContext& context) {
    if (const TouchArea* area = TouchArea::In(scene)) return area->object().Position();
    return context.launcher;
}

bool SeeksChain(Flight f) {
    return f == Flight::SeekBall || f == Flight::SlideToBall;
}

// The picture says what the shot does before it arrives: by tag first, then by class.
const char* TextureOf(const ShotSpec& setup) {
    // The chain seekers always carry "Bullet"; their shape says how they come.
    if (setup.kind == ShotClass::ChainSeeker) return "shot_kunai";
    if (setup.kind == ShotClass::ChainSlider) return "shot_puck";
    const std::string& tag = setup.tag;
    if (tag == "Bullet") return "shot_ice";
    if (tag == "BallLaser") return "shot_laser";
    if (tag == "Ball1") return "shot_target";
    if (tag == "BallThuong") return "shot_homing";
    if (tag == "vatcan") return "shot_stone";
    // Only tags without a picture of their own get here, such as "Ball". A curving shot tagged
    // "Ball1" therefore shows the target, not the disc.
    switch (setup.kind) {
        case ShotClass::CurveRight:
        case ShotClass::CurveLeft:
            return "shot_disc";
        case ShotClass::SwerveRight:
        case ShotClass::SwerveLeft:
            return "shot_skull";
        default:
            return "shot_cannon";
    }
}

// Pictures that point the way they fly.
bool PointsAlongFlight(const ShotSpec& setup) {
    const char* t = TextureOf(setup);
    // Wrapping in string_view compares the characters; comparing the bare pointers would depend on
    // how literals are stored.
    return std::string_view(t) == "shot_laser" || std::string_view(t) == "shot_kunai" ||
           std::string_view(t) == "shot_skull" || std::string_view(t) == "shot_ice";
}

}  // namespace

Object& Projectile::Launch(Scene& scene, const ShotSpec& setup, Vec3 at,
                           const ShotContext& context) {
    Object& o =
        scene.CreateObject(std::string("Shot_") + kShotClassNames[static_cast<size_t>(setup.kind)]);
    o.tag = setup.tag;
    o.SetPosition(at);
    o.collider = Collider::MakeSphere(kRadius);
    // The component keeps its own copies of the setup and context, so the caller's may go away
    // after launch.
    o.AddComponent<Projectile>(setup, context);
    return o;
}

void Projectile::Describe(const Scene& scene, BattleView& out) {
    scene.ForEachComponent<Projectile>([&](const Projectile& p) {
        const Object& o = p.object();
        if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
        const ProjectileTag* tag = ProjectileTagOf(o.tag);
        // By the tag table, "Ball1", "BallThuong" and "vatcan" pass here as obstacles, and only
        // "Ball1" is also a threat.
        if (!tag || !tag->shotDown) return;
        const BattleView::Target t{o.Position(), p.Velocity(), kRadius, false};
        out.obstacles.push_back(t);
        if (tag->botShootsDown) out.threats.push_back(t);
    });
}

// The first speed that applies wins: the class's fixed one, the shot's own, the level's, then the
// class's cruising speed. With no speed of its own in a level set to 4, a homing shot flies at 4
// but a swerving one at its cruising 5, and a laser keeps 10 whatever the others say.
float Projectile::Speed() const {
    const ProjectileKind& row = Row();
    if (row.fixedSpeed > 0) return row.fixedSpeed;
    if (setup.speed > 0) return setup.speed;
    // Steering shots keep their own speed; the others fly at the level's.
    if (row.flight != Flight::Swerve && row.flight != Flight::SeekBall && context.shotSpeed > 0) {
        return context.shotSpeed;
    }
    return row.cruisingSpeed;
}

void Projectile::Start() {
    clock_ = BattleClock::Of(scene());
    launcherStart = LauncherNow(scene(), context);
    lastLauncher_ = launcherStart;
    dampingStart = setup.dampingStart;
    const Vec3 p = object().Position();
    const Flight flight = Row().flight;
    switch (flight) {
        case Flight::AtLauncherStart:
            // Depth 0 keeps the flight in the field's plane; the deep variant below keeps the
            // launcher's own depth.
            target = {launcherStart.x, launcherStart.y, 0};
            break;
        case Flight::AtLauncherStartDeep:
        case Flight::Curve:
        case Flight::Swerve:
            target = launcherStart;
            break;
        case Flight::Homing:
            target = {launcherStart.x, launcherStart.y, launcherStart.z};
            break;
        case Flight::SeekBall:
        case Flight::SlideToBall: {
            std::optional<Vec3> ball;
            if (auto* effects = scene().FindComponent<LevelWideEffects>()) {
                ball = LevelWideEffects::ChooseTarget(effects->BallPositions(), engine().random());
            }
            // With no ball on the field there is nothing to seek.
            if (!ball) return End();
            // The ball's position is copied once. The chain may roll on, but the shot keeps making
            // for this point.
            target = *ball;
            break;
        }
    }
    if (flight == Flight::Swerve || flight == Flight::SeekBall) {
        Random& random = engine().random();
        const float rx = random.Range(setup.spreadMin.x, setup.spreadMax.x);
        const float ry = random.Range(setup.spreadMin.y, setup.spreadMax.y);
        // Right-hand skulls set out one way, left-hand ones and seekers the other.
        const float f = setup.kind == ShotClass::SwerveRight ? 0.01f : -0.01f;
        // Normalizing drops the 0.01 and leaves only its sign. A roll of (3, 4) sends a right-hand
        // skull off along (0.6, -0.8) and a left-hand one along (-0.6, -0.8).
        heading = Vec3(f * rx, -0.01f * ry, 0).Normalized();
        // A roll of zero on both axes gives no direction, so the shot sets out straight at its
        // target.
        if (heading.SqrLength() == 0) heading = (target - p).Normalized();
    }
}

void Projectile::Update() {
    if (object().IsDestroyed() || !object().ActiveInHierarchy()) return;
    if (!clock_) clock_ = BattleClock::Of(scene());
    const float dt = clock_ ? clock_->Delta() : GameTime::kDeltaTime;
    // A paused clock gives no time, so the shot neither moves nor ages. This also keeps the
    // velocity below from dividing by zero.
    if (dt <= 0) return;
    const ProjectileKind& row = Row();
    age += dt;
    if (age >= row.lifetime) return End();
    // Kept for the classes whose hit face shows at the launcher's point as of the last step.
    lastLauncher_ = LauncherNow(scene(), context);
    Vec3 p = object().Position();
    bool arrived = false;
    switch (row.flight) {
        case Flight::AtLauncherStart:
        case Flight::AtLauncherStartDeep:
            p = StepTowards(p, target, Speed() * dt);
            // Only the height is compared, and exactly, so the shot has arrived when a step lands
            // on the target's y.
            arrived = p.y == target.y;
            break;
        case Flight::Homing:
            // The aim follows the launcher across the plane but keeps the depth it had at the
            // start.
            target = {lastLauncher_.x, lastLauncher_.y, launcherStart.z};
            p = StepTowards(p, target, Speed() * dt);
            arrived = p.y == launcherStart.y;
            break;
        case Flight::Curve: {
            const float turnHeight = (context.firer.y + launcherStart.y) * 0.5f;
            // The drift moves the aim point, not the shot itself. For curveRight, 40 updates above
            // the turning height carry the aim 2 units left, and 40 below bring it back.
            sideShift += p.y > turnHeight ? row.driftAbove : row.driftBelow;
            target = {launcherStart.x + sideShift, launcherStart.y, launcherStart.z};
            p = StepTowards(p, target, Speed() * dt);
            arrived = p.y == launcherStart.y || p.x < kCurveMissX;
            break;
        }
        case Flight::Swerve:
            Steer(dt);
            // Steer has already moved the object, so its new position is read back for the checks
            // that follow.
            p = object().Position();
            arrived = p.y <= launcherStart.y;
            break;
        case Flight::SeekBall:
            Steer(dt);
            p = object().Position();
            break;
        case Flight::SlideToBall:
            // Chain shots never set arrived: they end on touching a ball, on leaving the field or
            // at the end of their lifetime.
            p = StepTowards(p, target, Speed() * dt);
            break;
    }
    velocity_ = (p - object().Position()) / dt;
    object().SetPosition(p);
    if (row.turns) object().SetRotation(object().Rotation() + dt);
    // Chain shots end as soon as they are outside the field; the others may go a further unit past
    // its edge on either axis.
    const bool gone = SeeksChain(row.flight)
                          ? !PlayField::Contains(p)
                          : std::fabs(p.x) > PlayField::kHalfWidth + kOffFieldMargin ||
                                std::fabs(p.y) > PlayField::kHalfHeight + kOffFieldMargin;
    if (arrived || gone) End();
}

void Projectile::Steer(float dt) {
    // The turning rate grows with flight time, so a shot that sets out wide bends in harder the
    // longer it flies.
    dampingStart += setup.dampingSpeed * dt;
    const Vec3 p = object().Position();
    const Vec3 want = target - p;
    // Right on the target there is no direction to turn to, so the old heading stands.
    if (want.x != 0 || want.y != 0) {
        const float from = std::atan2(heading.y, heading.x);
        // From 170 to -170 degrees this gives -340, which the next step turns into 20.
        float turn = std::atan2(want.y, want.x) - from;
        // The short way round.
        turn = std::remainder(turn, 2 * std::numbers::pi_v<float>);
        // Turns by a share of the angle left: at a rate of 5 and a 0.02 second step that is a
        // tenth, so 9 of 90 degrees. The cap at 1 stops a high rate from swinging past the target.
        const float angle = from + turn * std::min(1.f, dt * dampingStart);
        heading = {std::cos(angle), std::sin(angle), 0};
    }
    object().SetPosition(p + heading * (Speed() * dt));
}

void Projectile::OnTriggerEnter(Object& other) {
    if (object().IsDestroyed() || !object().ActiveInHierarchy()) return;
    const ProjectileKind& row = Row();
    // Chain shots have strikesLauncher off and pass over the launcher; the other classes ignore
    // chain balls here.
    if (other.tag == kLauncherTag && row.strikesLauncher) {
        ShowHitFace();
        End();
    } else if (other.tag == kBallTag && SeeksChain(row.flight)) {
        End();
    }
}

void Projectile::End() {
    RemoveAfterContact(object());
}

void Projectile::ShowHitFace() {
    const ProjectileKind& row = Row();
    Vec3 at;
    switch (row.face) {
        case ProjectileKind::HitFace::None:
            return;
        case ProjectileKind::HitFace::AtLauncherStart:
            at = launcherStart;
            break;
        case ProjectileKind::HitFace::AtLauncherLatest:
            at = lastLauncher_;
            break;
        case ProjectileKind::HitFace::AtLauncherNow:
            // Read at the moment of contact, unlike lastLauncher_, which dates from the shot's
            // last update.
            at = LauncherNow(scene(), context);
            break;
    }
    // Classes with no face have returned by now, so faceSeconds counts only for rows that name
    // one.
    LauncherHitEffect::Show(scene(), {at.x, at.y, -1}, row.faceSeconds);
}

void Projectile::Draw(DrawList& out) const {
    const Vec3 p = object().Position();
    float rotation = object().Rotation();
    if (PointsAlongFlight(setup)) {
        Vec3 way = heading;
        // Steering shots point along their heading, which can differ from the line to the target.
        // For the rest, a shot flying straight down has an angle of -90, so its picture turns to
        // -180.
        if (Row().flight != Flight::Swerve && Row().flight != Flight::SeekBall) {
            way = (target - p).Normalized();
        }
        // The pictures point up.
        if (way.SqrLength() > 0) rotation = std::atan2(way.y, way.x) * kDegrees - 90.f;
    }
    // The picture is 0.6 wide, against a collider 0.4 across, and pictures that point along the
    // flight are 0.96 long.
    const float d = kRadius * 3.f;
    const bool long_ = PointsAlongFlight(setup);
    out.Sprite(TextureId::Named(TextureOf(setup)), p, {d, long_ ? d * 1.6f : d}, rotation, {},
               UiLayers::kFieldEffects);
}
