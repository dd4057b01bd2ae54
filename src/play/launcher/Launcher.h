#pragma once
#include <array>
#include <functional>
#include <optional>

#include "chain/balls/BallKind.h"
#include "chain/level/AimMode.h"
#include "chain/level/PlayField.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"
#include "play/launcher/AimGuide.h"
#include "play/launcher/LauncherPlace.h"

struct LevelDefinition;
class Ball;
class SkeletonAnimation;
class TouchArea;

// The player's launcher: two ball places (the current ball and the next one), aiming, firing,
// refilling, swapping, special balls on request, and dropping waiting balls whose colour has
// left the field. How a fired ball flies and joins a chain is the ball's business.
class Launcher : public Component {
public:
    using Type = AimMode;
    using ApplyUpdate = std::function<void()>;
    static constexpr float MOVE_TIME = 0.2f;
    static constexpr float FIRST_SPAWN_DELAY = 1.2f;
    // Drawn size of the launcher picture, in world units.
    static constexpr float LAUNCHER_SIZE = 1.3f;
    // How far a sliding launcher may go from the middle: the whole launcher stays on the field.
    static constexpr float TRACK_HALF_WIDTH = PlayField::kHalfWidth - LAUNCHER_SIZE / 2;
    static constexpr float TRACK_HALF_HEIGHT = PlayField::kHalfHeight - LAUNCHER_SIZE / 2;

    // The scene's launcher, or null in a scene without one.
    static Launcher* In(const Scene& scene);

    std::array<LauncherPlace, 2> slots;
    Type type = Type::Rotate;
    Vec3 currentDirection{0, 1, 0};
    Ref<Ball> flyingBall;
    bool canShoot = true;
    // Flight speed factor of the fixed-direction modes; boss hits slow the launcher with it.
    float flightSpeedFactor = 1.0f;
    bool pointerDownOnLauncher = false;
    bool isReplacing = false;
    bool isExchanging = false;
    // The latest place change that had to wait for a running movement.
    ApplyUpdate pendingPlaceChange;
    Ref<SkeletonAnimation> skeletonAnimation;
    // False once a skin draws the body from the skeleton's animations.
    bool drawsBody = true;
    Ref<TouchArea> uiEvent;

    void SetUp(const LevelDefinition& definition);
    void SpawnBalls(std::optional<BallKind> kind = std::nullopt,
                    std::optional<int> number = std::nullopt);
    void ReplaceBall();
    void OnReplaceBallComplete();
    void UpdateBalls();
    void ExchangeBalls();
    // What a special-ball request does to the flight state. Only a request made for a flying
    // ball that was used up (on an item) ends a flight, once the change is made, so that the
    // next shot takes the new ball; a booster pressed while a shot flies leaves it alone.
    enum class Flight { Untouched, EndsWithChange };
    // Loads a special ball of `kind` into the places the kind table gives it. A kind the
    // launcher cannot load changes nothing, though a flight the request owes still ends.
    void RequestSpecial(BallKind kind, Flight flight = Flight::Untouched);
    void OnLauncherPressed();
    void OnLauncherReleased();
    void Shoot(Vec3 touchPoint);
    // Turns (or slides, in the fixed modes) the launcher towards a point without firing.
    void Aim(Vec3 touchPoint);
    // How far held aim keys move the aim in one step, after `heldSteps` steps: a tap or a
    // short hold moves it finely, a long hold speeds up. Degrees when turning, world units
    // when sliding.
    static float AimStep(Type type, int heldSteps);

    // The object that carries the launcher: it is placed, turned and slid; waiting balls and
    // the place anchors are its children.
    Object& Carrier() const;
    Ball* CurrentBall() const;
    Ball* NextBall() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

private:
    void LoadSpecial(BallKind kind, std::optional<int> number, Flight flight);
    void RunPendingUpdate();
    // Ends the flights of used-up shots whose change has now been made. They are counted
    // apart from the pending change, because a later request may take that change's place.
    void EndOwedFlights();
    bool IsMoving() const { return isReplacing || isExchanging; }
    void CheckInput();
    // Keys and pads: the same aim, shot and swap as the pointer's, through the actions.
    void CheckActions();
    bool FieldHasControls() const;
    void SteerAim(float amount);
    // Where a shot at the current aim goes: along the barrel, or straight from the track.
    Vec3 AimPoint() const;
    void DropWaitingBall(LauncherPlace& slot);
    // The fired ball's velocity factor for the current aim and mode.
    Vec3 FlightDirection() const;

    // Where the pointer was at the last check, so the aim follows only real movement.
    float lastPointerX_ = -1, lastPointerY_ = -1;

    int owedFlightEnds_ = 0;
    AimGuide aimGuide_;
};
