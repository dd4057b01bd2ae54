/*
 * Puts a boss section's spawners, blinking walls and hole indicators into the scene. Spawners
 * receive Templates, functions that fit out an object when one is made; these can run after Build
 * has returned, so they capture sizes and firing lists by value and the clock as a Ref. An
 * obstacle's box and its picture are both worked out from the same size, which keeps them matched.
 * A section with none of the three parts adds nothing and asks for no art.
 */
#include "scenes/boss/ObstacleBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boss/battle/BattleClock.h"
#include "boss/body/BossRig.h"
#include "boss/firing/FiringRoutine.h"
#include "boss/obstacle/BlinkingObstacle.h"
#include "boss/obstacle/HoleIndicator.h"
#include "boss/obstacle/Obstacle.h"
#include "boss/obstacle/ObstacleSpawner.h"
#include "boss/obstacle/PopUpSpawner.h"
#include "boss/obstacle/SlidingObstacle.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelScope.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "scenes/boss/BossLooks.h"
#include "shell/ui/UiLayers.h"

namespace {

// Under the bosses, over the chains.
constexpr int kObstacleLayer = UiLayers::kField + 4;
constexpr float kFadeSeconds = 0.2f;
// The family of pictures the art's obstacle painter makes.
constexpr const char* kArtJob = "obstacles";

// Picture("crate") names "obstacles_crate"; the prefix is the same job name that Build asks the
// art for.
TextureId Picture(const char* name) {
    return TextureId::Named(std::string(kArtJob) + "_" + name);
}

// Draws an obstacle's picture over its box; a wall fades in each time it comes on.
class ObstacleLook : public Component {
public:
    ObstacleLook(TextureId picture, Vec3 size, bool fades)
        : picture_(picture), size_(size), fades_(fades) {}

    void Update() override {
        // The limit is one and a half steps at 60 a second, or 0.025 s. An ordinary step of about
        // 0.017 s passes under it, while a single missed step, about 0.033 s, restarts the fade.
        const double now = engine().Time();
        // A gap in the steps it was seen means it has just come back on.
        if (now - lastSeen_ > 1.5 / 60.0) shownAt_ = now;
        lastSeen_ = now;
    }

    void Draw(DrawList& out) const override {
        float alpha = 1;
        if (fades_) {
            const double since = engine().Time() - shownAt_;
            // Rises from 0 to 1 over kFadeSeconds, so 0.1 s after coming on it is 0.5. The hum
            // then multiplies it by a factor between 0.7 and 1.
            alpha = std::clamp(static_cast<float>(since) / kFadeSeconds, 0.f, 1.f);
            // The wall hums while it stands.
            alpha *= 0.85f + 0.15f * std::sin(static_cast<float>(engine().Time()) * 9.f);
        }
        // The picture has a margin round the box it stands for.
        const Vec3 drawn = size_ * (128.f / 112.f);
        // Only the picture is enlarged: a box 1.12 wide is drawn 1.28 wide, while the Obstacle
        // component keeps the unenlarged size.
        out.Sprite(picture_, object().Position(), drawn, 0, Color(255, 255, 255).WithAlphaF(alpha),
                   kObstacleLayer);
    }

private:
    TextureId picture_;
    Vec3 size_;
    bool fades_;
    // Starts below any engine time from zero up, so the first Update counts as coming on and sets
    // shownAt_.
    double lastSeen_ = -1;
    double shownAt_ = 0;
};

// Grey puffs rising from a hole, one after another.
class HoleSmoke : public Component {
public:
    static constexpr int kPuffs = 4;
    static constexpr float kCycle = 2.2f;

    void Draw(DrawList& out) const override {
        const float now = static_cast<float>(engine().Time());
        for (int i = 0; i < kPuffs; ++i) {
            // The puff's age as a fraction of its cycle. Four puffs are a quarter apart, so a new
            // one starts every 0.55 s.
            float t = std::fmod(now / kCycle + static_cast<float>(i) / kPuffs, 1.f);
            Vec3 at = object().Position() + Vec3(0.15f * std::sin(t * 6.f + i), 0.1f + 0.9f * t);
            at.z = -0.5f;
            const float s = 0.5f + 0.75f * t;
            // Climbs to full within the first sixth of the cycle, then falls with the square of
            // the age: 0.75 halfway and 0 at the end. Being 0 at both ends hides the jump from the
            // top back to the hole.
            const float alpha = std::min(1.f, t * 6.f) * (1.f - t * t);
            out.Sprite(Picture("smoke"), at, {s, s}, t * 40.f,
                       Color(255, 255, 255).WithAlphaF(alpha), UiLayers::kFieldEffects);
        }
    }
};

Template SmokeTemplate() {
    return {"HoleSmoke", [](Object& o) { o.AddComponent<HoleSmoke>(); }};
}

// The picture name is captured as a bare pointer, so it must outlive the template; the callers
// pass string literals. Obstacle takes half extents, hence the 0.5.
Template BoxTemplate(const std::string& name, const char* picture, Vec3 size) {
    return {name, [picture, size](Object& o) {
                o.AddComponent<Obstacle>(size * 0.5f);
                o.AddComponent<ObstacleLook>(Picture(picture), size, false);
                o.AddComponent<SlidingObstacle>();
            }};
}

// Copies what it needs out of `setup`, so a minion can be made without the spec at hand.
Template MinionTemplate(const SpawnerSpec& setup, BattleClock& clock) {
    Ref<BattleClock> clockRef(clock);
    const float radius = setup.minionRadius;
    const std::vector<FiringSpec> firing = setup.minionFiring;
    return {"Minion", [radius, firing, clockRef](Object& o) {
                auto& skeleton = o.AddComponent<SkeletonAnimation>();
                skeleton.SetAnimation(0, "idle", true);
                // A minion made after the clock has gone still gets its skeleton, only
                // unregistered.
                if (BattleClock* c = clockRef.Get()) c->Register(skeleton);
                if (const RigDefinition* look = BossLooks::Find("imp")) {
                    o.AddComponent<BossRig>(*look, radius).layer = kObstacleLayer;
                }
                // The minion's box is a square with the radius as half extent on both axes.
                o.AddComponent<Obstacle>(Vec3(radius, radius));
                // Its guns ride on it and go with it.
                for (const FiringSpec& f : firing) {
                    Object& gun = o.GetScene().CreateObject("Gun", &o);
                    gun.localPosition = f.gun;
                    gun.AddComponent<FiringRoutine>(f);
                }
            }};
}

void BuildSpawner(Scene& scene, const SpawnerSpec& setup, BattleClock& clock) {
    // The kind's number is the index into the names, so that table has to keep the order of the
    // enum.
    Object& o = scene.CreateObject(std::string("Spawner_") +
                                   kSpawnerKindNames[static_cast<size_t>(setup.kind)]);
    o.SetPosition(setup.at);
    // Kinds that do not send out sliders get a pop-up spawner with minions and need none of the
    // box templates below.
    if (!SpawnsSliders(setup.kind)) {
        o.AddComponent<PopUpSpawner>(setup).minion = MinionTemplate(setup, clock);
        return;
    }
    auto& spawner = o.AddComponent<ObstacleSpawner>(setup);
    const bool rising = setup.kind == SpawnerKind::Rising;
    spawner.obstacle =
        BoxTemplate(rising ? "Slab" : "Crate", rising ? "slab" : "crate", setup.size);
    // Only this kind gets a second template; the barrel has the crate's size, so both fill the
    // same box.
    if (setup.kind == SpawnerKind::SlidingWithBombs) {
        spawner.bombObstacle = BoxTemplate("Barrel", "barrel", setup.size);
    }
}

void BuildBlinker(Scene& scene, const BlinkerSpec& setup) {
    Object& wall = scene.CreateObject("BlinkingWall");
    wall.SetPosition(setup.at);
    wall.AddComponent<Obstacle>(setup.size * 0.5f);
    wall.AddComponent<ObstacleLook>(Picture("wall"), setup.size, true);
    // The blinker lives apart from the wall it controls, so it does not go off along with the
    // wall.
    Object& o = scene.CreateObject("Blinker");
    o.AddComponent<BlinkingObstacle>(setup).wall = &wall;
}

}  // namespace

void ObstacleBuilder::Build(Scene& scene, const LevelDefinition& level, BattleClock& clock) {
    if (!level.boss) return;
    const BossSection& section = *level.boss;
    if (section.spawners.empty() && section.blinkingObstacles.empty() && !section.holeIndicator) {
        return;
    }
    // Painted now, so the first obstacle to come does not stall its frame.
    if (auto& wanted = scene.GetEngine().render().onArtWanted) wanted(kArtJob);
    for (const SpawnerSpec& setup : section.spawners) {
        BuildSpawner(scene, setup, clock);
    }
    for (const BlinkerSpec& setup : section.blinkingObstacles) {
        BuildBlinker(scene, setup);
    }
    if (!section.holeIndicator) return;
    // A smoke template already in the registry is kept, and without a registry the indicators are
    // still placed.
    if (TemplateRegistry* registry = LevelScope::TemplatesIn(scene);
        registry && !registry->holeSmoke) {
        registry->holeSmoke = SmokeTemplate();
    }
    for (size_t i = 0; i < level.paths.size(); ++i) {
        // An empty path has no last point to read. Skipping it leaves `i` untouched, so each
        // indicator still carries its path's real index.
        if (level.paths[i].empty()) continue;
        Object& o = scene.CreateObject("HoleIndicator");
        o.SetPosition(level.paths[i].back());
        o.AddComponent<HoleIndicator>(i);
    }
}
