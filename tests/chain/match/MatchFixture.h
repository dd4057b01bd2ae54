#pragma once
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "chain/ChainFixture.h"
#include "chain/level/LevelScope.h"
#include "chain/special/ContactRules.h"
#include "platform/Object.h"

// Short names for the kinds the scenarios lay out, listed from the hole towards the entry.
namespace kinds {
inline constexpr BallKind R = BallKind::Red, G = BallKind::Yellow, B = BallKind::Green,
                          Y = BallKind::Blue;
inline constexpr BallKind P = BallKind::Pusher, J = BallKind::Joker, H = BallKind::Hidden,
                          S = BallKind::Stone;
}  // namespace kinds

// A straight path along the x axis, entry at the left and hole at the right, so slots and
// aims are easy to place. No waves: the scenarios lay their chains by hand.
inline LevelDefinition StraightLevel() {
    LevelDefinition a = TestLevel();
    a.paths = {{{-5.5f, 0}, {5.5f, 0}}};
    return a;
}

// The chain scene with the calls the chain makes upwards recorded instead.
class MatchFixture : public ChainFixture {
public:
    explicit MatchFixture(const LevelDefinition& level = StraightLevel()) : ChainFixture(level) {
        events().addScore = [this](int points) { scores.push_back(points); };
        events().praiseGroup = [this](const std::vector<Ball*>& group) {
            groups.push_back(static_cast<int>(group.size()));
        };
        events().bonusEarned = [this](Vec3 at, int points) {
            bonuses.push_back({at, points, engine().Time()});
        };
        // Like the level play controller: the result waits for the latest of what asked.
        events().holdResultUntil = [this](double t) { completeTime = std::max(completeTime, t); };
        events().pathCleared = [this](Chain&, Ball* last) {
            ++completions;
            completedAt = engine().Time();
            if (last) clearedBy = {last->Position(), last->pathIndex};
        };
    }

    // Lays a new segment of `row` (from its head back) at the entry, rolls it in until its head
    // is `headAt` along the path, and leaves it going at `speed`.
    std::vector<Ball*> Lay(const std::vector<BallKind>& row, float headAt, float speed = 0) {
        std::vector<Ball*> balls;
        for (size_t i = 0; i < row.size(); ++i)
            balls.push_back(path().Spawn(i == 0, row[i]));
        Steps(1);  // first frames: the head takes its entry speed, which is replaced here
        Ball* head = balls.front();
        head->easingToSpeed.reset();
        head->SetSpeedAtOnce(kLaySpeed);
        EXPECT_TRUE(RunUntil([&] { return Along(*head) >= headAt; }, 10));
        head->SetSpeedAtOnce(speed);
        Steps(1);
        return balls;
    }

    // Fires a ball of `kind` so that it touches `target` about `at` from its centre (x along
    // the path, towards the hole when positive), coming in slowly along `direction` so that the
    // point of contact is close to `at`.
    Ball* Shoot(BallKind kind, const Ball& target, Vec3 at, Vec3 direction = {0, -1, 0}) {
        Vec3 along = direction.Normalized();
        Ball* ball = Chain::Spawn(engine().scene(), kind);
        ball->status = Ball::Status::Preparing;
        ball->SetPosition(target.Position() + at - along * kApproach);
        ball->flightDirection = along * kSlowFlight;
        ball->Fly();
        return ball;
    }

    // Steps until the field is calm again, and one frame more for the balls to take their
    // places.
    bool Settle(float maxSeconds = 10) {
        Steps(1);
        bool calm = RunUntil([this] { return play().IsCalm(); }, maxSeconds);
        Steps(1);
        return calm;
    }

    std::vector<BallKind> Kinds() {
        std::vector<BallKind> out;
        for (Ball* s : Balls())
            out.push_back(s->type);
        return out;
    }
    int Score() const {
        int sum = 0;
        for (int s : scores)
            sum += s;
        return sum;
    }

    // Every ball of the list linked to the one before it, one diameter apart along the path.
    void ExpectOneSegment() {
        auto balls = Balls();
        for (size_t i = 1; i < balls.size(); ++i) {
            EXPECT_EQ(balls[i]->leader(), balls[i - 1]) << "ball " << i;
            EXPECT_NEAR(Along(*balls[i - 1]) - Along(*balls[i]), Ball::DIAMETER, 1e-3f)
                << "ball " << i;
        }
    }

    // Path length from the entry to the ball.
    static float Along(const Ball& s) {
        const auto& wp = s.path().Waypoints();
        float sum = 0;
        for (int i = 0; i < s.pathIndex; ++i)
            sum += Vec3::Distance(wp[i], wp[i + 1]);
        return sum + s.path().DistanceIntoSegment(s.pathPoint());
    }

    struct Bonus {
        Vec3 at;
        int points;
        double time;
    };
    std::vector<int> scores;
    std::vector<int> groups;
    std::vector<Bonus> bonuses;
    double completeTime = 0;
    int completions = 0;
    double completedAt = 0;
    // Where the ball whose removal cleared the path was.
    struct {
        Vec3 position;
        int pathIndex = 0;
    } clearedBy;

private:
    static constexpr float kLaySpeed = 8.0f;
    static constexpr float kApproach = 0.1f;
    static constexpr float kSlowFlight = 0.2f;
};
