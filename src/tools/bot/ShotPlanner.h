#pragma once
#include <optional>

#include "play/level/FieldView.h"
#include "tools/bot/ChainOutcome.h"

// Chooses the bot's next move from what it sees: for every gap and ball of every chain it
// predicts where that spot will be when a shot gets there, traces the shot to the first ball
// it would touch, works out the side it would join and what that would set off, and keeps
// the best. Groups and chain reactions near the hole count most.
class ShotPlanner {
public:
    static constexpr float kFlightSpeed = 12.0f;
    // Two trigger radii: where a shot first touches a chain ball.
    static constexpr float kContactDistance = 0.54f;
    static constexpr float kSpacing = 0.52f;
    // How close to the hole a chain must be before it counts as urgent.
    static constexpr float kDangerRange = 9.0f;
    // What a landing that explodes something is worth at least.
    static constexpr float kMatchValue = 10.0f;

    struct Plan {
        enum class Action { Wait, Fire, Swap };
        Action action = Action::Wait;
        Vec3 touch;     // where to press for a shot
        Vec3 expected;  // where the shot should land
        float value = 0;
    };

    // One way to fire: where to press, and how the ball will travel. A shot is pressable
    // when some point that fires it lies on the open field, clear of the HUD.
    struct Shot {
        Vec3 touch, start, direction;
        float speed = kFlightSpeed;
        bool pressable = true;
    };
    struct Hit {
        int chain = -1, index = -1;
        float distance = 0;  // along the shot
        Vec3 shotAt, ballAt;
        // The shot flew through a pusher on its way.
        bool throughPusher = false;
    };

    // Ways a less careful player decides, taken for one decision.
    struct Shortcuts {
        // The match nearest the launcher, not the best shot.
        bool nearestMatch = false;
        // The ball after this one goes unnoticed.
        bool overlookSwap = false;
    };

    // Chains further from the hole than this along the path do not worry the planner.
    float dangerRange = kDangerRange;

    Plan Choose(const FieldView& view) const;
    Plan Choose(const FieldView& view, Shortcuts shortcuts) const;

    static Shot ShotTowards(const FieldView& view, Vec3 aim);
    // The first point along the line of presses that all fire the same shot that lies on the
    // open field, clear of the HUD; none when the HUD covers all of them.
    static std::optional<Vec3> PressPoint(const FieldView& view, Vec3 from, Vec3 direction);
    static std::optional<Hit> TraceShot(const FieldView& view, const Shot& shot);
    // Whether a shot touching the ball at `hit` joins in front of it (nearer the hole).
    static bool JoinsInFront(const FieldView::ChainView& chain, const Hit& hit, Vec3 direction);

private:
    struct Candidate {
        Shot shot;
        Hit hit;
        bool inFront = false;
    };
    // What landing `kind` there is worth; `followUp` is the ball that would be fired next.
    float Value(const FieldView& view, const Candidate& c, BallKind kind,
                std::optional<BallKind> followUp) const;
    float LandingValue(const FieldView& view, const Candidate& c, BallKind kind,
                       std::optional<BallKind> followUp) const;
    std::optional<Shot> MissShot(const FieldView& view) const;
    // A shot at the boss fight rather than the chains, when one is worth more than `toBeat`.
    std::optional<Plan> BossShot(const FieldView& view, float toBeat) const;
    // How much a landing wears down a boss that counts chain events.
    static float BossCounterValue(const FieldView& view, const FieldView::BallView& touched,
                                  const ChainOutcome::Result& outcome);
    // When every useful line is closed by an obstacle: the shot that breaks the one closing
    // the best line.
    std::optional<Plan> BreakThrough(const FieldView& view) const;
    // The shot's distance to the first boss body or obstacle in its way; none when there is
    // none.
    static std::optional<float> FirstBlocker(const FieldView& view, const Shot& shot);
    static Vec3 Predict(const FieldView::BallView& b, float seconds) {
        return b.position + b.velocity * seconds;
    }
};
