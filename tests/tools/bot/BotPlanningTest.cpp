#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/bot/ChainOutcome.h"
#include "tools/bot/ShotPlanner.h"

namespace {

using K = BallKind;
constexpr K R = K::Red, G = K::Yellow, B = K::Green;

// A chain written as text, hole first: letters are colours, '|' a gap between segments.
std::vector<ChainOutcome::Slot> SlotsFrom(const std::string& text) {
    std::vector<ChainOutcome::Slot> out;
    bool linked = false;
    for (char c : text) {
        if (c == '|') {
            linked = false;
            continue;
        }
        K kind = c == 'R' ? R : c == 'G' ? G : c == 'M' ? K::Joker : c == 'K' ? K::Black : B;
        out.push_back({kind, linked});
        linked = true;
    }
    return out;
}

TEST(ChainOutcome, GroupsAndChainReactionsFromOneInsertion) {
    struct Case {
        const char* chain;
        int touched;
        bool inFront;
        K kind;
        int explosions, removed, run;
    };
    const Case cases[] = {
        {"RGB", 0, false, R, 0, 0, 2},          // a pair only
        {"RRG", 1, false, R, 1, 3, 3},          // three explode
        {"GRRG", 1, true, R, 1, 3, 3},          // in front of the pair
        {"RRGGRR", 3, false, G, 2, 7, 3},       // the gap closes over reds: a chain reaction
        {"RRGGBR", 3, false, G, 1, 3, 3},       // the sides differ: it stops
        {"R|RG", 0, false, R, 0, 0, 2},         // a gap is not a link
        {"RGGRR", 0, false, R, 0, 0, 2},        // behind the first red, before the greens
        {"RRGG", 1, false, K::Joker, 1, 5, 5},  // a joker joins the runs on both sides
        {"RG|B", 0, true, K::Joker, 1, 3, 3},   // with one side it takes the next two
    };
    for (const Case& c : cases) {
        auto r = ChainOutcome::Insert(SlotsFrom(c.chain), c.touched, c.inFront, c.kind);
        EXPECT_EQ(r.explosions, c.explosions) << c.chain;
        EXPECT_EQ(r.removed, c.removed) << c.chain;
        EXPECT_EQ(r.run, c.run) << c.chain;
    }
}

// A straight chain along y = 1 rolling to the right (the hole far to the right).
FieldView RowView(const std::string& kinds, K current, K next, Vec3 velocity = {}) {
    FieldView v;
    v.cannon = {0, -2};
    v.launchOffset = 0.12f;
    v.current = current;
    v.hasNext = true;
    v.next = next;
    FieldView::ChainView chain;
    float x = 3;
    for (size_t i = 0; i < kinds.size(); ++i) {
        FieldView::BallView b;
        b.position = {x - 0.52f * static_cast<float>(i), 1};
        b.velocity = velocity;
        b.kind = kinds[i] == 'R' ? R : kinds[i] == 'G' ? G : B;
        b.linkedToFront = i > 0;
        b.distanceToHole = 20;
        chain.balls.push_back(b);
    }
    v.chains.push_back(chain);
    return v;
}

TEST(ShotPlanner, TracesToTheFirstBallOnTheWayAndLeadsAMovingOne) {
    FieldView still = RowView("RGB", R, R);
    still.cannon = {3, -2};
    ShotPlanner::Shot up = ShotPlanner::ShotTowards(still, {3, 1});
    auto hit = ShotPlanner::TraceShot(still, up);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 0);

    // A chain moving right at 2 units a second is met further right than it is now.
    FieldView moving = RowView("RGB", R, R, {2, 0});
    ShotPlanner::Shot straight = ShotPlanner::ShotTowards(moving, {2.48f, 1});
    auto met = ShotPlanner::TraceShot(moving, straight);
    ASSERT_TRUE(met);
    EXPECT_GT(met->ballAt.x, moving.chains[0].balls[met->index].position.x);
}

TEST(ShotPlanner, AShotFliesThroughAPusherAndSaysSo) {
    FieldView v = RowView("RGB", R, R);
    v.cannon = {3, -2};
    // A pusher on the way, below the first ball.
    FieldView::BallView pusher;
    pusher.kind = K::Pusher;
    pusher.position = {3, -0.2f};
    v.chains.push_back(FieldView::ChainView{{pusher}});
    auto hit = ShotPlanner::TraceShot(v, ShotPlanner::ShotTowards(v, {3, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->chain, 0);
    EXPECT_EQ(hit->index, 0);
    EXPECT_TRUE(hit->throughPusher);
}

TEST(ShotPlanner, AShotTouchingTheHoleSideButAimedPastJoinsBehind) {
    FieldView v = RowView("RRR", R, R);
    ShotPlanner::Hit hit;
    hit.chain = 0;
    hit.index = 1;
    hit.ballAt = v.chains[0].balls[1].position;  // (2.48, 1); the hole is to the right
    // Touching just right of the ball but flying steeply to the left, towards the entry.
    hit.shotAt = hit.ballAt + Vec3(0.05f, -0.53f);
    EXPECT_FALSE(ShotPlanner::JoinsInFront(v.chains[0], hit, Vec3(-0.6f, 0.8f)));
    // Flying straight up it goes to the nearer, front side.
    EXPECT_TRUE(ShotPlanner::JoinsInFront(v.chains[0], hit, Vec3(0, 1)));
}

TEST(ShotPlanner, ChoosesAGroupSwapsForOneOrShootsAwayAColourThatFitsNowhere) {
    struct Case {
        const char* chain;
        K current, next;
        ShotPlanner::Plan::Action action;
    };
    const Case cases[] = {
        {"GGBRRB", R, B, ShotPlanner::Plan::Action::Fire},
        {"GGBRRB", B, R, ShotPlanner::Plan::Action::Swap},
        {"RGRGRG", B, B, ShotPlanner::Plan::Action::Fire},
    };
    ShotPlanner planner;
    for (const Case& c : cases) {
        FieldView v = RowView(c.chain, c.current, c.next);
        ShotPlanner::Plan plan = planner.Choose(v);
        EXPECT_EQ(plan.action, c.action) << c.chain;
        if (plan.action != ShotPlanner::Plan::Action::Fire) continue;
        auto hit = ShotPlanner::TraceShot(v, ShotPlanner::ShotTowards(v, plan.touch));
        if (c.current == R) {
            ASSERT_TRUE(hit) << c.chain;
            EXPECT_GE(plan.value, 10.f) << "a red shot that makes the pair explode";
        } else {
            EXPECT_FALSE(hit) << "blue fits nowhere and is shot away";
        }
    }
}

// The bot presses where a player would aim, never on a HUD button: the press slides along
// the line of presses that fire the same shot, past any HUD block in the way, in every mode.
TEST(ShotPlanner, PressesForAShotLieClearOfTheHudOrTheShotIsNotTaken) {
    struct Case {
        AimMode mode;
        Vec3 aim;
        FieldView::Box hud;
        bool pressable;
    };
    const Case cases[] = {
        // Rotate: a block just past the launcher's touch area, along the aim.
        {AimMode::Rotate, {3, 1}, {{0.9f, -1.1f}, {0.6f, 0.6f}}, true},
        // Rotate: a wall across the whole aim leaves no press that fires it.
        {AimMode::Rotate, {3, 1}, {{1.5f, -0.5f}, {5, 5}}, false},
        // Up: the press may go above or below the blocked stretch of the line.
        {AimMode::Up, {2, 1}, {{2, -0.4f}, {0.5f, 0.3f}}, true},
        {AimMode::Left, {-3, 1}, {{-1.6f, 1}, {0.4f, 0.4f}}, true},
    };
    for (const Case& c : cases) {
        FieldView v = RowView("RGB", R, R);
        v.mode = c.mode;
        ShotPlanner::Shot free = ShotPlanner::ShotTowards(v, c.aim);
        ASSERT_TRUE(free.pressable);
        ASSERT_TRUE(c.hud.Contains(free.touch)) << "the case must block the usual press";
        v.controls.push_back(c.hud);
        ShotPlanner::Shot shot = ShotPlanner::ShotTowards(v, c.aim);
        EXPECT_EQ(shot.pressable, c.pressable) << static_cast<int>(c.mode);
        if (!c.pressable) continue;
        EXPECT_FALSE(c.hud.Contains(shot.touch));
        EXPECT_LE(std::fabs(shot.touch.x), v.halfWidth);
        EXPECT_LE(std::fabs(shot.touch.y), v.halfHeight);
        // Pressing there fires the very same shot.
        ShotPlanner::Shot again = ShotPlanner::ShotTowards(v, shot.touch);
        EXPECT_NEAR(again.direction.x, free.direction.x, 1e-4f);
        EXPECT_NEAR(again.direction.y, free.direction.y, 1e-4f);
        EXPECT_NEAR(again.start.x, free.start.x, 1e-4f);
        EXPECT_NEAR(again.start.y, free.start.y, 1e-4f);
    }
    // With every press of a chain covered, the planner fires nowhere near it.
    FieldView v = RowView("GGBRRB", R, B);
    v.controls.push_back({{0, 0}, {6, 6}});
    EXPECT_NE(ShotPlanner().Choose(v).action, ShotPlanner::Plan::Action::Fire);
}

}  // namespace

TEST(ChainOutcome, BlackBallsClosingUpCountAsAGroupOnlyWhenABossCountsThem) {
    // K K R R K: a red shot between the reds opens a gap that brings three blacks together.
    const auto chain = SlotsFrom("KKRRK");
    ChainOutcome::Result plain = ChainOutcome::Insert(chain, 2, false, R);
    EXPECT_EQ(plain.explosions, 1);
    EXPECT_EQ(plain.blackGroups, 0);
    ChainOutcome::Result counted = ChainOutcome::Insert(chain, 2, false, R, true);
    EXPECT_EQ(counted.explosions, 2);
    EXPECT_EQ(counted.blackGroups, 1);
}

TEST(BotPlanning, ShootsABossBodyWhenTheChainsLeaveTime) {
    FieldView v;
    v.cannon = {0, -2.3f};
    v.current = R;
    BattleView::Target body{{2, 1}, {0.5f, 0}, 0.75f, false};
    v.battle.targets.push_back(body);
    v.battle.blockers.push_back(body);
    ShotPlanner::Plan p = ShotPlanner().Choose(v);
    ASSERT_EQ(p.action, ShotPlanner::Plan::Action::Fire);
    // It leads the moving body.
    EXPECT_GT(p.expected.x, 2.0f);

    // A body only thunder hurts: a coloured ball goes for the thunder bubble instead.
    v.battle.targets[0].thunderOnly = true;
    v.battle.thunderPickups.push_back({-2.5f, -1});
    p = ShotPlanner().Choose(v);
    ASSERT_EQ(p.action, ShotPlanner::Plan::Action::Fire);
    EXPECT_NEAR(p.expected.x, -2.5f, 0.01f);
    // ...and a thunder ball goes for the body.
    v.current = K::Thunder;
    p = ShotPlanner().Choose(v);
    ASSERT_EQ(p.action, ShotPlanner::Plan::Action::Fire);
    EXPECT_GT(p.expected.x, 2.0f);
}

TEST(BotPlanning, BreaksABossShotThatWouldFreezeTheLauncherBeforeHittingTheBoss) {
    FieldView v;
    v.cannon = {0, -2.3f};
    v.current = R;
    BattleView::Target body{{2, 1}, {}, 0.75f, false};
    v.battle.targets.push_back(body);
    v.battle.blockers.push_back(body);
    // An orb coming down at the launcher from the left.
    BattleView::Target orb{{-1.5f, 0.5f}, {0.5f, -1.0f}, 0.2f, false};
    v.battle.threats.push_back(orb);
    v.battle.obstacles.push_back(orb);
    ShotPlanner::Plan p = ShotPlanner().Choose(v);
    ASSERT_EQ(p.action, ShotPlanner::Plan::Action::Fire);
    EXPECT_LT(p.expected.x, 0) << "the orb, not the boss";
    EXPECT_LT(p.expected.y, 0.5f) << "where the orb will be when the shot meets it";
}

// A shot into an obstacle is lost, so the bot takes one only when an obstacle closes every
// line worth shooting, and then it breaks the one in front of the best landing.
TEST(BotPlanning, ShootsIntoAnObstacleOnlyWhenItClosesEveryUsefulLine) {
    ShotPlanner planner;
    // A crate in front of the far blue end: the red pair stays open and is taken past it.
    FieldView open = RowView("GGBRRB", R, B);
    open.battle.obstacles.push_back({{1.5f, -0.5f}, {}, 0.2f, false});
    ShotPlanner::Plan p = planner.Choose(open);
    ASSERT_EQ(p.action, ShotPlanner::Plan::Action::Fire);
    EXPECT_GE(p.value, 10.f);
    EXPECT_TRUE(ShotPlanner::TraceShot(open, ShotPlanner::ShotTowards(open, p.touch)))
        << "the chosen line is clear of the crate";

    // A wall across every line to the chain: it is broken on the way to the red pair.
    FieldView closed = RowView("GGBRRB", R, B);
    closed.battle.obstacles.push_back({{1.2f, -0.5f}, {}, 1.2f, false});
    p = planner.Choose(closed);
    ASSERT_EQ(p.action, ShotPlanner::Plan::Action::Fire);
    EXPECT_LT(p.value, 1.f) << "worth a little, not a landing";
    EXPECT_FALSE(ShotPlanner::TraceShot(closed, ShotPlanner::ShotTowards(closed, p.touch)))
        << "the shot meets the wall first";
    EXPECT_NEAR(p.expected.y, 1.f, 0.05f) << "on the line to the chain";
    EXPECT_GT(p.expected.x, 0.6f);
    EXPECT_LT(p.expected.x, 2.2f) << "behind the wall lies the red pair";
}
