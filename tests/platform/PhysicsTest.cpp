#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {
struct ContactLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Object& other) override { events.push_back("enter:" + other.name); }
    void OnTriggerExit(Object& other) override { events.push_back("exit:" + other.name); }
};

Object& Ball(Scene& s, const std::string& name, Vec3 pos, float r = 0.26f) {
    Object& o = s.CreateObject(name);
    o.localPosition = pos;
    o.collider = Collider::MakeSphere(r);
    o.AddComponent<ContactLog>();
    return o;
}
}  // namespace

TEST(Physics, EnterAndExitAreReportedOnceToBothObjects) {
    EngineFixture f;
    Object& a = Ball(f.scene(), "a", {0, 0, 0});
    Object& b = Ball(f.scene(), "b", {3, 0, 0});
    f.engine.Step();
    b.localPosition = {0.4f, 0, 0};
    f.engine.Steps(5);
    b.localPosition = {3, 0, 0};
    f.engine.Steps(5);
    EXPECT_EQ(a.GetComponent<ContactLog>()->events, (std::vector<std::string>{"enter:b", "exit:b"}));
    EXPECT_EQ(b.GetComponent<ContactLog>()->events, (std::vector<std::string>{"enter:a", "exit:a"}));
}

TEST(Physics, ContactsSeeThePreviousStepsPositions) {
    EngineFixture f;
    struct MoveOnUpdate : Component {
        void Update() override { object().localPosition = {0.1f, 0, 0}; }
    };
    Object& a = Ball(f.scene(), "a", {0, 0, 0});
    Object& b = Ball(f.scene(), "b", {5, 0, 0});
    b.AddComponent<MoveOnUpdate>();
    f.engine.Step();  // b moves during this step's Update, after contacts were checked
    EXPECT_TRUE(a.GetComponent<ContactLog>()->events.empty());
    f.engine.Step();
    EXPECT_EQ(a.GetComponent<ContactLog>()->events, (std::vector<std::string>{"enter:b"}));
}

TEST(Physics, BoxAndSphereAndMasks) {
    EngineFixture f;
    Object& box = f.scene().CreateObject("box");
    box.collider = Collider::MakeBox({1, 0.1f, 0});
    box.AddComponent<ContactLog>();
    Ball(f.scene(), "near", {0.9f, 0.3f, 0});  // overlaps the box's edge
    Ball(f.scene(), "far", {0.9f, 0.5f, 0});
    Object& masked = Ball(f.scene(), "masked", {0, 0, 0});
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
        row.push_back(&Ball(f.scene(), name, {-5 + i * 0.25f, 0.99f, 0}));
    }
    f.engine.Step();
    f.engine.Step();
    for (size_t i = 1; i + 1 < row.size(); ++i) {
        // Spacing 0.25 with radius 0.26: neighbours and next-neighbours overlap (0.25, 0.5 < 0.52).
        EXPECT_EQ(row[i]->GetComponent<ContactLog>()->events.size(), i == 1 || i + 2 == row.size() ? 3u : 4u) << i;
    }
}
