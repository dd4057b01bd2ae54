#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "chain/balls/BallKind.h"
#include "chain/balls/RollOrientation.h"
#include "chain/path/Path.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextureId.h"
#include "platform/Vec3.h"

class Chain;
class LevelState;

// One ball: of a chain, of the launcher, or the guide ball. Chain balls form a doubly linked
// list; only a segment's head moves by itself, every follower is placed one diameter behind
// its leader along the path.
class Ball : public Component {
    // Declared first: the chain movement reads these for every ball every frame, and keeping
    // them on the object's first cache lines is much of its speed.
    Ref<Ball> leader_, follower_;
    int direction_ = 1;
    RollOrientation roll_;

public:
    using Type = BallKind;
    using Status = BallStatus;

    static constexpr float RADIUS = 0.26f;
    static constexpr float FLYING_SPEED = 12.0f;
    static constexpr float REVERSE_SPEED = 5.0f;
    static constexpr float BACKWARD_SPEED = 2.5f;
    static constexpr float PUSH_SPEED = 3.5f;
    static constexpr float REPLACE_SPEED = 3.4f;
    static constexpr float JOIN_TIME = 0.06f;
    static constexpr float SLOWDOWN_TIME_LONG = 5.0f;
    static constexpr float SLOWDOWN_TIME_SHORT = 3.0f;
    // A new head enters this fast and slows to the cruising speed.
    static constexpr float ENTRY_SPEED = 4.0f;
    static constexpr float DIAMETER = 2 * RADIUS;

    // The level this ball plays in, made with its scene's first part.
    LevelState& level() const;

    // Identity, state and path position; the movement's fields come first (see above).
    Type type = Type::Red;
    Status status = Status::Moving;
    int pathIndex = 0;
    float speed = 0;
    std::optional<float> easingToSpeed;
    bool isPausing = false;
    Ref<Chain> controller;
    Vec3 rollAxis;
    Type hiddenColour = Type::Red;
    int changerColour = 0;
    int iceLayer = 0;
    bool willExplode = false;
    bool reachedHole = false;
    // Left on a cleared path: it hurries into the hole and is not counted as fallen there.
    bool hurrying = false;
    int x = 0, y = 0;
    // The picture the ball shows; kind changes swap it.
    TextureId material;

    // Chain links and the path.
    Ref<Ball> joinFront, joinRear;
    float speedBeforeBackward = 0;
    bool rollingBackward = false;
    bool backwardPending = false;
    float speedBeforePushing = 0;
    bool pushedToJoin = false;
    bool replacingPusher = false;
    bool pendingReplacingPusher = false;
    bool pendingEndReplacingPusher = false;
    Vec3 flightDirection;
    Vec3 velocity;
    float joinStartTime = 0;
    Ref<Ball> touchedPusher;

    // Attached objects.
    Ref<Object> shadow;
    Ref<Object> iceCover;
    std::function<void(Ball&)> onDestroyed;

    // Links. Setting one side also sets the other ball's back link; old neighbours keep theirs.
    Ball* leader() const { return leader_.Get(); }
    Ball* follower() const { return follower_.Get(); }
    void SetLeader(Ball* v);
    void SetFollower(Ball* v);
    Ball* FrontForJoker() const;
    Ball* RearForJoker() const;
    bool IsHead() const { return !leader_; }
    int direction() const { return direction_; }
    void SetDirection(int d) { direction_ = d; }
    // The path of the ball's chain (an empty one without a chain), and where on it the ball
    // is.
    const Path& path() const;
    PathPoint pathPoint() const { return {Position(), pathIndex}; }
    Toward heading() const { return static_cast<Toward>(direction_); }
    std::vector<Ref<Ball>>* chainBalls() const;

    Vec3 Position() const;
    void SetPosition(Vec3 p);

    void Init(Chain& c);
    void Move() { status = Status::Moving; }
    void Fly();
    void BeginJoining();

    // Speed control; eased changes all end at the controller's end of slow-down.
    void SetSpeed(float s);
    void SetSpeedAtOnce(float s);
    void EaseSpeed(float from, float to, float time);
    void OnSpeedEased(float v) { speed = v; }
    void OnSpeedEaseDone() { easingToSpeed.reset(); }
    void FollowMotionOf(const Ball& s);
    float SlowDownTimeLeft() const;

    Ball* Head() { return Head(this); }
    static Ball* Head(Ball* from);
    Ball* Tail() { return Tail(this); }
    static Ball* Tail(Ball* from);
    // Neighbours in the controller's list: next is nearer the hole, previous nearer the entry.
    Ball* NextTowardsHole() const;
    Ball* NextTowardsHole(int index) const;
    Ball* NextTowardsEntry() const;
    Ball* NextTowardsEntry(int index) const;
    int IndexInList() const;

    void LinkBetween(Ball* a, Ball& c);
    void CutRear();

    // The per-frame movement, called by the controller in list order.
    void StepAlongPath();
    // Completes a joining that ended during this frame's movement.
    void FinishJoining();
    // Pushes the part in front of this joining ball forward, opening the gap it slides into.
    void PushFrontPartToJoin();
    bool AdvanceHead(float speed);
    virtual void Roll(float speed);
    void Roll(Vec3 velocity, float speed);
    void UpdateRollAxis();
    void UpdateShadow();
    void UpdateIceCover();

    // The only way a ball leaves the game.
    void Remove();
    void Unlink();
    // Removal by explosion: the ball shrinks away behind a burst.
    void Explode();

    // The run of this ball's kind around it (balls marked to explode run together whatever
    // their kinds), from the hole side; empty for a ghost.
    std::vector<Ball*> RunOfSameKind();
    // The best group around a joker, from the hole side; empty without neighbours.
    std::vector<Ball*> JokerGroup();
    // One ice layer breaks.
    void BreakIce();
    // This head touched the pusher in front of it: the pusher goes and the head speeds up to
    // close the gap it leaves.
    void BeginReplacingPusher(Ball& pusher);
    void EndReplacingPusher();
    // A speed less the replacement's extra: what it was given may have been lost already
    // (a stop, a join with a part at rest), and a chain never runs backwards for it.
    static float WithoutReplaceSpeed(float s) { return s > REPLACE_SPEED ? s - REPLACE_SPEED : 0; }
    // Up to `radius` balls on each side: the front side nearest first, this ball, then the
    // rear side nearest first. Stones end both walks; a pusher ends the rear one.
    std::vector<Ball*> Neighbours(int radius);
    // The backward effect: a head at cruising speed rolls back, then takes up its speed again.
    void BeginBackwardRoll();
    void EndBackwardRoll();

    const RollOrientation& roll() const { return roll_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Object& other) override;
    void OnTriggerExit(Object& other) override;
    void Draw(DrawList& out) const override;

protected:
    // Per-frame visual work of waiting, joining and flying balls.
    void UpdateVisual();
    void DrawBall(DrawList& out, float rotation, bool showRoll) const;

private:
    // Contacts with other balls.
    void OnFiredTouch(Ball& touched);
    void OnSegmentContact(Ball& front);
    void OnNeighbourWhileJoining(Ball& neighbour);
    // Joining: the shot ball takes a slot next to the ball it touched and slides into it.
    void InsertNextTo(Ball& touched);
    void OutrunRear();
    void UpdateJoining();
    void CompleteJoining(Vec3 target);

    uint64_t speedTween_ = 0;
};
