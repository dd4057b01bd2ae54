/*
 * Turns a level's boss section into live scene objects. Build makes one Battle object that carries
 * the clock and the battle, then one object per boss, and the clock has to exist first because
 * each boss registers its skeleton with it. The callbacks made here run later, so they hold scene
 * objects as Ref and check them at each call. The health bar is built last, since it needs the bar
 * offset of every boss, listed in the same order as battle.bosses.
 */
#include "scenes/boss/BossLevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "boss/battle/BattleClock.h"
#include "boss/battle/BossBattle.h"
#include "boss/body/BossBody.h"
#include "boss/body/BossRig.h"
#include "boss/fight/BossAppearance.h"
#include "boss/fight/BossFight.h"
#include "boss/fight/BossSequence.h"
#include "boss/fight/FillBar.h"
#include "boss/fight/TargetMarker.h"
#include "boss/fight/ThunderPickup.h"
#include "boss/firing/FiringRoutine.h"
#include "boss/firing/LaserBeam.h"
#include "boss/motion/Patrol.h"
#include "boss/motion/Spinner.h"
#include "boss/motion/StoppingPatrol.h"
#include "boss/motion/TransformationCycle.h"
#include "boss/projectile/FireShot.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelScope.h"
#include "chain/path/Path.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/launcher/TouchArea.h"
#include "scenes/boss/BossLooks.h"
#include "scenes/boss/ObstacleBuilder.h"
#include "shell/ui/UiLayers.h"

namespace {

// Over the boss's head, where the eye already is: the HUD's edges hold the paths' ends.
constexpr float kBarAboveBody = 0.2f;
constexpr float kBarWidth = 1.6f, kBarHeight = 0.14f;
// A chain ball's radius: how far its balls reach from a track.
constexpr float kBallReach = 0.26f;

// How far `p` lies from the rectangle around `centre` with half extents `half`.
float DistanceToRect(Vec3 p, Vec3 centre, Vec3 half) {
    // Each axis counts only what sticks out past the half extent, so a point inside the rectangle
    // gives 0. With half extents 0.8 by 0.07, a point 1.1 to the right and level with the centre
    // gives dx 0.3, dy 0 and a distance of 0.3. Depth plays no part.
    const float dx = std::max(std::abs(p.x - centre.x) - half.x, 0.f);
    const float dy = std::max(std::abs(p.y - centre.y) - half.y, 0.f);
    return std::sqrt(dx * dx + dy * dy);
}

// Samples points along each segment and reports the first that comes closer to the rectangle than
// a ball's radius. A track with fewer than two points has no segments and touches nothing.
bool TrackTouches(const std::vector<Vec3>& track, Vec3 centre, Vec3 half) {
    constexpr float kStep = 0.05f;
    for (size_t i = 1; i < track.size(); ++i) {
        const Vec3 from = track[i - 1], to = track[i];
        // The division is cut down to a whole number, so steps may be a little longer than kStep:
        // a segment of 0.19 gives 3 steps of about 0.063. The minimum of 1 keeps the division by
        // `steps` below valid when two neighbouring points coincide.
        const int steps = std::max(1, static_cast<int>(Vec3::Distance(from, to) / kStep));
        for (int k = 0; k <= steps; ++k) {
            const Vec3 p = from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps));
            if (DistanceToRect(p, centre, half) < kBallReach) return true;
        }
    }
    return false;
}

// Where a boss's bar stands from the body's centre: over its head, unless a track runs there
// at any place the boss visits, which would draw the bar over the balls; then under its feet
// for the whole fight, so the bar never jumps while the boss moves.
float BarOffset(const BossSpec& setup, const LevelDefinition& level) {
    std::vector<std::vector<Vec3>> tracks;
    // numPaths is raised to 0 before the cast, since a negative number would turn into a huge
    // size_t and let every path through. The outer minimum keeps the index inside level.paths.
    const size_t paths =
        std::min(level.paths.size(), static_cast<size_t>(std::max(level.numPaths, 0)));
    for (size_t i = 0; i < paths; ++i) {
        tracks.push_back(Path::ThroughNodes(level.paths[i]).Waypoints());
    }
    // A boss without motion is tested only where it stands; one with motion is tested at its start
    // and at each waypoint.
    std::vector<Vec3> places{setup.at};
    if (setup.motion) {
        places.insert(places.end(), setup.motion->waypoints.begin(), setup.motion->waypoints.end());
    }
    const Vec3 half(kBarWidth / 2, kBarHeight / 2, 0);
    // An offset fits only if the bar's rectangle is clear of every track at every place, so one
    // touch anywhere rules it out.
    auto fits = [&](float offset) {
        for (const Vec3& at : places) {
            for (const std::vector<Vec3>& track : tracks) {
                if (TrackTouches(track, at + Vec3(0, offset, 0), half)) return false;
            }
        }
        return true;
    };
    const float above = setup.radius + kBarAboveBody;
    // Above also wins when both sides are blocked. With a radius of 0.75 the offsets are 0.95 and
    // -0.95, and -0.95 is returned only if 0.95 is blocked and -0.95 is clear.
    if (fits(above) || !fits(-above)) return above;
    return -above;
}

// The bar's reading while no boss is on the field.
FillBar::Reading NoBossShown() {
    FillBar::Reading reading;
    reading.present = false;
    return reading;
}

// A moving boss fires its motion's templates through the battle's shot seam; a shot with a
// lifetime is taken away on the battle clock, by a task that dies with the boss.
FireMotionShot MotionShots(Object& root, const BossMotionSpec& motion) {
    // The returned function outlives this call, so it keeps the boss as a Ref and its own copy of
    // the motion spec.
    Ref<Object> boss(root);
    return [boss, motion](MotionShot which, Vec3 at, float lifetime) {
        Object* body = boss.Get();
        if (!body) return;
        Scene& scene = body->GetScene();
        // The beam needs no ShotSpec, so it is handled before the templates are looked up. It gets
        // the launcher's position at the moment of firing, or the origin when the scene has no
        // touch area.
        if (which == MotionShot::LaserBeam) {
            const TouchArea* area = TouchArea::In(scene);
            const Vec3 launcher = area ? area->object().Position() : Vec3{};
            LaserBeam::Show(scene, at, launcher);
            return;
        }
        // A kind not named here falls through to motion.shot. A template the level leaves out is
        // an empty optional, and then nothing is fired.
        const std::optional<ShotSpec>& setup = which == MotionShot::LeftShot    ? motion.leftShot
                                               : which == MotionShot::RightShot ? motion.rightShot
                                               : which == MotionShot::LaserShot ? motion.laserShot
                                                                                : motion.shot;
        if (!setup) return;
        Ref<Object> shot(FireShot(*setup, at, *body));
        BattleClock* clock = BattleClock::Of(scene);
        BossFight* owner = body->GetComponent<BossFight>();
        // A lifetime of zero or less means no timed removal. The fight is needed as the task's
        // owner, so without it or a clock nothing is scheduled either.
        if (lifetime <= 0 || !clock || !owner) return;
        // The shot may be gone before its time is up, so it is looked up again and destroyed only
        // if that has not happened yet.
        clock->Schedule(*owner, lifetime, [shot] {
            if (Object* o = shot.Get(); o && !o->IsDestroyed()) o->GetScene().Destroy(*o);
        });
    };
}

// Only the stopping and transforming motions receive the shot function; the two patrol kinds get a
// route, a start and a speed.
void AddMotion(Object& root, const BossMotionSpec& motion, const LevelDefinition& level) {
    switch (motion.kind) {
        case BossMotionKind::Patrol:
        case BossMotionKind::LaserPatrol:
            root.AddComponent<Patrol>(motion.kind, Waypoints(motion.waypoints), motion.start,
                                      motion.speed);
            break;
        case BossMotionKind::Shooter:
        case BossMotionKind::Dropper:
        case BossMotionKind::FrontDropper:
            root.AddComponent<StoppingPatrol>(motion, MotionShots(root, motion));
            break;
        case BossMotionKind::Transform:
            root.AddComponent<TransformationCycle>(motion, level.launcherPosition,
                                                   MotionShots(root, motion));
            break;
    }
}

// Puts together one boss at its starting place. A look name that BossLooks does not know leaves
// out the rig alone: body, fight, guns and motion are still added.
Object& BuildBoss(Scene& scene, const BossSpec& setup, const LevelDefinition& level,
                  BattleClock& clock) {
    Object& root = scene.CreateObject("Boss_" + setup.look);
    root.SetPosition(setup.at);
    auto& skeleton = root.AddComponent<SkeletonAnimation>();
    // The rest pose underneath whatever the fight plays on the track above.
    skeleton.SetAnimation(0, "idle", true);
    clock.Register(skeleton);
    if (const RigDefinition* look = BossLooks::Find(setup.look)) {
        auto& rig = root.AddComponent<BossRig>(*look, setup.radius);
        rig.lookAt = level.launcherPosition;
        // One layer above the obstacles, which ObstacleBuilder draws at kField + 4.
        rig.layer = UiLayers::kField + 5;
    }
    root.AddComponent<BossBody>(setup.radius);
    root.AddComponent<BossFight>(setup.fight, setup.lives);
    // Each gun rides on the body, so it fires from wherever the boss is.
    for (const FiringSpec& firing : setup.firing) {
        Object& gun = scene.CreateObject("Gun", &root);
        gun.localPosition = firing.gun;
        gun.AddComponent<FiringRoutine>(firing);
    }
    if (setup.motion) AddMotion(root, *setup.motion, level);
    if (setup.spin) root.AddComponent<Spinner>();
    return root;
}

// `barOffsets` holds each boss's BarOffset, in the battle's order.
void BuildHealthBar(Scene& scene, BossBattle& battle, std::vector<float> barOffsets) {
    Object& o = scene.CreateObject("BossHealthBar");
    auto& bar = o.AddComponent<FillBar>();
    bar.width = kBarWidth;
    bar.height = kBarHeight;
    Ref<BossBattle> source(battle);
    // Two kinds of nothing are told apart here: nullopt when the battle itself is gone, and a
    // reading with `present` off when the battle stands but has no boss to show.
    bar.source = [source, barOffsets]() -> std::optional<FillBar::Reading> {
        const BossBattle* b = source.Get();
        if (!b) return std::nullopt;
        const BossFight* fight = nullptr;
        // With a sequence the bar follows whichever fight is current; otherwise it follows the
        // first boss in the list.
        if (const BossSequence* seq = b->sequence.Get()) {
            fight = seq->Current();
        } else if (!b->bosses.empty()) {
            const Object* boss = b->bosses.front().Get();
            fight = boss ? boss->GetComponent<BossFight>() : nullptr;
            if (boss && !boss->ActiveInHierarchy()) return NoBossShown();
        }
        if (!fight) return NoBossShown();
        BossFight::Health h = fight->GetHealth();
        const Object& body = fight->object();
        float offset = 0;
        // The offset is found by comparing objects, because the current boss can be at any index.
        // Both lists bound the loop, and a body found in neither keeps 0, which puts the bar on
        // its centre.
        for (size_t i = 0; i < b->bosses.size() && i < barOffsets.size(); ++i) {
            if (b->bosses[i].Get() == &body) offset = barOffsets[i];
        }
        // A body without a BossBody counts as hittable, so its bar stays up.
        bool hittable = true;
        if (const auto* boss = body.GetComponent<BossBody>()) hittable = boss->Hittable();
        // A body that is away (vanished, behind the field) takes its bar with it.
        return FillBar::Reading{static_cast<float>(h.lives), static_cast<float>(h.maxLives),
                                body.ActiveInHierarchy() && !body.IsDestroyed() && hittable,
                                body.Position() + Vec3(0, offset, 0)};
    };
}

}  // namespace

void BossLevelBuilder::Build(Scene& scene, const LevelDefinition& level) {
    if (!level.boss) return;
    const BossSection& section = *level.boss;
    BossBody::InstallContactRule(LevelScope::Ensure(scene).contacts);
    Object& holder = scene.CreateObject("Battle");
    auto& clock = holder.AddComponent<BattleClock>();
    auto& battle = holder.AddComponent<BossBattle>();
    BossSequence* sequence = nullptr;
    if (section.IsSequence()) {
        // Left null for a section that is not a sequence, which is what the test inside the loop
        // below relies on.
        sequence = &holder.AddComponent<BossSequence>();
        battle.sequence = sequence;
    }
    std::vector<float> barOffsets;
    for (size_t i = 0; i < section.bosses.size(); ++i) {
        const BossSpec& setup = section.bosses[i];
        Object& boss = BuildBoss(scene, setup, level, clock);
        // barOffsets, battle.bosses and battle.startLives each grow by one per turn, so an index
        // means the same boss in all three.
        barOffsets.push_back(BarOffset(setup, level));
        battle.bosses.emplace_back(&boss);
        battle.startLives.push_back(setup.lives);
        if (sequence) {
            sequence->bosses[i] = &boss;
            // The result is used unchecked because BuildBoss gives each boss a BossFight.
            boss.GetComponent<BossFight>()->sequence = sequence;
            // The sequence brings the later bosses on.
            if (i > 0) boss.SetActive(false);
        }
        if (setup.appearance) {
            // The boss starts switched off, even the first of a sequence. The appearance sits on
            // an object of its own, so switching off the boss does not switch it off too.
            boss.SetActive(false);
            Object& o = scene.CreateObject("BossAppearance");
            auto& appearance = o.AddComponent<BossAppearance>(*setup.appearance);
            appearance.boss = &boss;
            if (setup.appearance->kind == BossAppearanceKind::Arms) {
                // If several bosses have an Arms appearance, the last one's speed stays.
                battle.shotSpeed = setup.appearance->speed;
            }
        }
    }
    for (const ThunderPickupSpec& setup : section.thunderPickups) {
        Object& o = scene.CreateObject("ThunderPickups");
        battle.pickups.emplace_back(&o.AddComponent<ThunderPickup>(setup));
    }
    // Obstacles share the bosses' clock, so minion skeletons are registered with the same one.
    ObstacleBuilder::Build(scene, level, clock);
    for (const TargetMarkerSpec& setup : section.markers) {
        Object& o = scene.CreateObject("TargetMarker");
        o.SetPosition(setup.at);
        o.AddComponent<TargetMarker>(setup.isTarget, setup.number);
    }
    BuildHealthBar(scene, battle, std::move(barOffsets));
}
