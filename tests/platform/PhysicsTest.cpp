/*
 * Steps small scenes of spheres and boxes and checks which trigger calls their colliders receive,
 * and in what order. The simple tests place named objects, step the engine and read a list kept on
 * each object. The crowd test puts the events of all bodies into one shared log and compares it,
 * step by step, with a pair-by-pair geometry test run on the same positions just before the step.
 * This works because a step checks contacts before it runs Update, so positions set between two
 * steps are what the next check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace {
// Names only the other object, so each list shows what its own object was told, in the order the
// calls came.
struct ContactLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Object& other) override { events.push_back("enter:" + other.name); }
    void OnTriggerExit(Object& other) override { events.push_back("exit:" + other.name); }
};

// With the default radius two balls overlap while their centres are less than 0.52 apart. The log
// is attached before the first step, so no event is missed.
Object& BallObject(Scene& s, const std::string& name, Vec3 pos, float r = 0.26f) {
    Object& o = s.CreateObject(name);
    o.localPosition = pos;
    o.collider = Collider::MakeSphere(r);
    o.AddComponent<ContactLog>();
    return o;
}
}  // namespace

TEST(Physics, EnterAndExitAreReportedOnceToBothObjects) {
    EngineFixture f;
    Object& a = BallObject(f.scene(), "a", {0, 0, 0});
    Object& b = BallObject(f.scene(), "b", {3, 0, 0});
    f.engine.Step();
    // 0.4 is less than 0.52, so the balls overlap. They stay so for five steps, yet one enter is
    // expected: a lasting contact must not be reported again.
    b.localPosition = {0.4f, 0, 0};
    f.engine.Steps(5);
    b.localPosition = {3, 0, 0};
    f.engine.Steps(5);
    EXPECT_EQ(a.GetComponent<ContactLog>()->events,
              (std::vector<std::string>{"enter:b", "exit:b"}));
    EXPECT_EQ(b.GetComponent<ContactLog>()->events,
              (std::vector<std::string>{"enter:a", "exit:a"}));
}

TEST(Physics, ContactsSeeThePreviousStepsPositions) {
    EngineFixture f;
    struct MoveOnUpdate : Component {
        void Update() override { object().localPosition = {0.1f, 0, 0}; }
    };
    Object& a = BallObject(f.scene(), "a", {0, 0, 0});
    Object& b = BallObject(f.scene(), "b", {5, 0, 0});
    b.AddComponent<MoveOnUpdate>();
    f.engine.Step();  // b moves during this step's Update, after contacts were checked
    EXPECT_TRUE(a.GetComponent<ContactLog>()->events.empty());
    // The second check finds b at x 0.1, where the first step's Update left it, well inside the
    // reach of 0.52.
    f.engine.Step();
    EXPECT_EQ(a.GetComponent<ContactLog>()->events, (std::vector<std::string>{"enter:b"}));
}

TEST(Physics, BoxAndSphereAndMasks) {
    EngineFixture f;
    Object& box = f.scene().CreateObject("box");
    // The sizes are half extents: the box reaches 1 to each side and 0.1 up. "near" is 0.3 - 0.1 =
    // 0.2 above its top, less than the radius 0.26; "far" is 0.4 above it and misses.
    box.collider = Collider::MakeBox({1, 0.1f, 0});
    box.AddComponent<ContactLog>();
    BallObject(f.scene(), "near", {0.9f, 0.3f, 0});  // overlaps the box's edge
    BallObject(f.scene(), "far", {0.9f, 0.5f, 0});
    Object& masked = BallObject(f.scene(), "masked", {0, 0, 0});
    // The masked ball lies right on the box's centre, so only the masks keep them apart: 1 & 2 is
    // 0 in both directions.
    masked.collider->layer = 2;
    masked.collider->mask = 2;
    box.collider->layer = 1;
    box.collider->mask = 1;
    f.engine.Step();
    EXPECT_EQ(box.GetComponent<ContactLog>()->events, (std::vector<std::string>{"enter:near"}));
}

TEST(Physics, ManyBodiesAcrossCellsReportEachPairOnce) {
    EngineFixture f;
    // A long row of touching balls: each neighbour pair overlaps, some across cell borders.
    std::vector<Object*> row;
    for (int i = 0; i < 40; ++i) {
        std::string name = "b";
        name += std::to_string(i);
        row.push_back(&BallObject(f.scene(), name, {-5 + i * 0.25f, 0.99f, 0}));
    }
    f.engine.Step();
    // The contacts last through this step, so it must add no events; a pair reported again would
    // raise the counts below.
    f.engine.Step();
    // The two end balls are left out. Ball 1 has one ball to its left and two in reach to its
    // right, which makes 3; balls further in have two on each side, which makes 4. The third
    // neighbour is 0.75 away, out of reach.
    for (size_t i = 1; i + 1 < row.size(); ++i) {
        // Spacing 0.25 with radius 0.26: neighbours and next-neighbours overlap (0.25, 0.5 < 0.52).
        EXPECT_EQ(row[i]->GetComponent<ContactLog>()->events.size(),
                  i == 1 || i + 2 == row.size() ? 3u : 4u)
            << i;
    }
}

namespace {
// Every contact event of a scene, in the order they were reported.
struct SharedLog : Component {
    // Must be set before the first step that can bring a contact, as both handlers use it without
    // a null check.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Object& other) override {
        log->push_back("enter " + object().name + " " + other.name);
    }
    void OnTriggerExit(Object& other) override {
        log->push_back("exit " + object().name + " " + other.name);
    }
};

// Overlap of two volumes by their plain geometry, tested pair by pair.
bool Touching(const Object& a, const Object& b) {
    const Collider &ca = *a.collider, &cb = *b.collider;
    // One direction is enough: a pair counts when either layer is in the other's mask, and is
    // dropped only when both tests give 0.
    if (!(ca.layer & cb.mask) && !(cb.layer & ca.mask)) return false;
    Vec3 pa = a.Position(), pb = b.Position();
    if (ca.shape == Collider::Shape::Sphere && cb.shape == Collider::Shape::Sphere) {
        float r = ca.radius + cb.radius, dx = pa.x - pb.x, dy = pa.y - pb.y;
        // Squared lengths avoid a root, and the strict comparison means that volumes which just
        // touch do not overlap. Depth (z) plays no part.
        return dx * dx + dy * dy < r * r;
    }
    if (ca.shape == Collider::Shape::Box && cb.shape == Collider::Shape::Box) {
        return std::fabs(pa.x - pb.x) < ca.halfSize.x + cb.halfSize.x &&
               std::fabs(pa.y - pb.y) < ca.halfSize.y + cb.halfSize.y;
    }
    const bool aIsBox = ca.shape == Collider::Shape::Box;
    const Vec3 box = aIsBox ? pa : pb, ball = aIsBox ? pb : pa;
    const Collider& boxShape = aIsBox ? ca : cb;
    const float radius = aIsBox ? cb.radius : ca.radius;
    // Clamping the ball's centre to the box gives the box's nearest point. With half width 0.4
    // around 0 and a ball at x 0.6, that is 0.4, leaving a distance of 0.2. A centre inside the
    // box is its own nearest point, so the distance is 0 and the two overlap.
    float nx = std::clamp(ball.x, box.x - boxShape.halfSize.x, box.x + boxShape.halfSize.x);
    float ny = std::clamp(ball.y, box.y - boxShape.halfSize.y, box.y + boxShape.halfSize.y);
    return (ball.x - nx) * (ball.x - nx) + (ball.y - ny) * (ball.y - ny) < radius * radius;
}
}  // namespace

// Contacts must be exactly the pairs a test of every pair finds, reported in id
// order (exits first), however the volumes are spread: balls in a chain, blasts several cells
// wide, the field's long edges, a volume far away, masks, volumes switched on and off, and
// one given to an object long after it was made.
class PhysicsCrowd : public testing::TestWithParam<int> {};

TEST_P(PhysicsCrowd, ReportsWhatTestingEveryPairFindsInIdOrder) {
    const int balls = GetParam();
    EngineFixture f;
    // A fixed seed makes every run move and switch the bodies alike, so a failing step can be
    // repeated.
    Random rng(11);
    std::vector<std::string> log;
    std::vector<Object*> bodies;
    // A body's index here follows the order of creation, so walking index pairs in ascending order
    // gives the id order the engine is expected to report in.
    auto add = [&](Collider c, Vec3 at) {
        Object& o = f.scene().CreateObject(std::string("o").append(std::to_string(bodies.size())));
        o.localPosition = at;
        o.collider = c;
        o.AddComponent<SharedLog>().log = &log;
        bodies.push_back(&o);
    };
    // Rows of 24 balls, 0.5 apart with a reach of 0.54, so neighbours start in contact while rows,
    // 1 apart, do not. 120 balls make five rows, 12 make half a row.
    for (int i = 0; i < balls; ++i)
        add(Collider::MakeSphere(0.27f), {-5.f + 0.5f * (i % 24), -2.f + (i / 24), 0});
    for (int i = 0; i < 6; ++i)
        add(Collider::MakeSphere(0.4f + 0.5f * i), {rng.Range(-5.f, 5.f), rng.Range(-3.f, 3.f), 0});
    add(Collider::MakeBox({0.4f, 3.6f, 5}), {-6.f, 0, 0});
    add(Collider::MakeBox({0.4f, 3.6f, 5}), {6.f, 0, 0});
    add(Collider::MakeBox({6.4f, 0.4f, 5}), {0, 3.6f, 0});
    add(Collider::MakeBox({6.4f, 0.4f, 5}), {0, -3.6f, 0});
    add(Collider::MakeBox({0.3f, 0.3f, 5}), {0, 0, 0});
    add(Collider::MakeSphere(0.3f), {40.f, 25.f, 0});
    // Counted before the late object joins, so the random switching at the end of each step never
    // picks it.
    const int loose = static_cast<int>(bodies.size());
    bodies[3]->collider->layer = 2;
    bodies[3]->collider->mask = 2;
    // Given its volume only later on, in the middle of the crowd.
    Object& late = f.scene().CreateObject("late");
    late.localPosition = {0.2f, 0.1f, 0};
    late.AddComponent<SharedLog>().log = &log;

    std::set<std::pair<size_t, size_t>> before;
    for (int step = 0; step < 240; ++step) {
        // Created last and appended last, the late object keeps the index order equal to the
        // creation order. Until now it has no collider and must stay out of the loops that
        // dereference one.
        if (step == 120) {
            late.collider = Collider::MakeSphere(0.6f);
            bodies.push_back(&late);
        }
        // Worked out before the step, from the same positions its contact check will see.
        std::set<std::pair<size_t, size_t>> now;
        for (size_t i = 0; i < bodies.size(); ++i) {
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                if (bodies[i]->collider->enabled && bodies[j]->collider->enabled &&
                    Touching(*bodies[i], *bodies[j]))
                    now.insert({i, j});
            }
        }
        std::vector<std::string> expected;
        // Each pair yields two events, the lower index being told first.
        auto both = [&](const char* what, std::pair<size_t, size_t> p) {
            expected.push_back(std::string(what) + " " + bodies[p.first]->name + " " +
                               bodies[p.second]->name);
            expected.push_back(std::string(what) + " " + bodies[p.second]->name + " " +
                               bodies[p.first]->name);
        };
        // Both sets are sorted by index pair, so these two loops give exits first and then enters,
        // each in id order. A pair found in both sets gives nothing.
        for (auto p : before)
            if (!now.count(p)) both("exit", p);
        for (auto p : now)
            if (!before.count(p)) both("enter", p);
        log.clear();
        f.engine.Step();
        ASSERT_EQ(log, expected) << "step " << step;
        before = now;
        for (Object* o : bodies) {
            // The long top and bottom edges (half width 6.4) stay put; the side edges, only 0.4
            // wide, drift with the rest.
            if (o->collider->shape == Collider::Shape::Box && o->collider->halfSize.x > 1) continue;
            o->localPosition.x += rng.Range(-0.12f, 0.12f);
            o->localPosition.y += rng.Range(-0.12f, 0.12f);
        }
        // An index is drawn in every step, but the switch flips only when the step divides by 7. A
        // body switched off while in contact must give an exit in the next step.
        bodies[static_cast<size_t>(rng.Range(0, loose))]->collider->enabled ^= (step % 7 == 0);
    }
}

// A few volumes are tested pair by pair, a crowd through the grid: both must agree.
INSTANTIATE_TEST_SUITE_P(FewAndMany, PhysicsCrowd, testing::Values(12, 120));
