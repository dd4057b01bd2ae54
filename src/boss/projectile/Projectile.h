#pragma once
#include "boss/battle/ShotContext.h"
#include "boss/projectile/ProjectileKinds.h"
#include "chain/level/FiringSection.h"
#include "platform/Component.h"

class Scene;
class Object;
class BattleClock;
struct BattleView;

// A boss shot in flight. It moves by its class's law on the battle clock (so it hangs still
// while the field is paused), ends when it arrives, leaves the field or outlives its class's
// lifetime, and ends itself when it strikes the launcher (showing the "hit" face) or, for the
// chain seekers, when it reaches a ball. Its object carries the template's tag, which the
// launcher and the balls read for what the shot does to them.
class Projectile : public Component {
public:
    static constexpr float kRadius = 0.2f;
    // Beyond the field by this much a shot is gone from view for good.
    static constexpr float kOffFieldMargin = 1.0f;
    // A curve that slides this far left has missed.
    static constexpr float kCurveMissX = -5.0f;

    Projectile(const ShotSpec& setup, const ShotContext& context)
        : setup(setup), context(context) {}

    // Makes a shot object at `at`, unrotated, flying by `setup`.
    static Object& Launch(Scene& scene, const ShotSpec& setup, Vec3 at, const ShotContext& context);

    // The shots a ball breaks on, for the bot: all of them take a shot that meets them, and
    // those that would freeze the launcher are worth one.
    static void Describe(const Scene& scene, BattleView& out);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Object& other) override;
    void Draw(DrawList& out) const override;

    const ShotSpec setup;
    const ShotContext context;

    // The launcher's point on the shot's first frame, and where it is heading now.
    Vec3 launcherStart;
    Vec3 target;
    // Unit heading of the steering classes.
    Vec3 heading;
    float dampingStart = 0;
    // A curve's sideways shift so far.
    float sideShift = 0;
    float age = 0;
    // Speed along its flight, in units per second.
    float Speed() const;
    // How it moved over its last step, for leading a shot at it.
    Vec3 Velocity() const { return velocity_; }

private:
    const ProjectileKind& Row() const { return KindOf(setup.kind); }
    void Steer(float dt);
    void End();
    void ShowHitFace();

    BattleClock* clock_ = nullptr;
    Vec3 lastLauncher_;
    Vec3 velocity_;
};
