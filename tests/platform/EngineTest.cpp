/*
 * Pins down the engine's life cycle: when components awake, start, update and go, how objects pass
 * between scenes, and how lookups are ordered. Most tests put small components in a headless
 * scene, step it a fixed number of times and compare a log or a lookup with the exact result.
 * Creation and Destroy take effect in stages, so the point at which a test steps is part of what
 * it checks. Objects are held by Ref wherever the test looks at them after they may have been
 * removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/PointerTarget.h"
#include "platform/Ref.h"

namespace {
// Records the hooks it receives, in order, into a shared log.
struct Recorder : Component {
    // Borrowed, not owned: OnDestroy still writes to it, so it must outlive the scene that holds
    // the component.
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Awake() override { log->push_back(id + ":awake"); }
    void Start() override { log->push_back(id + ":start"); }
    void Update() override { log->push_back(id + ":update"); }
    void OnDestroy() override { log->push_back(id + ":destroy"); }
};

struct Spawner : Component {
    std::vector<std::string>* log;
    explicit Spawner(std::vector<std::string>* l) : log(l) {}
    void Update() override {
        // Runs in the middle of an update pass, which is the case the test needs. The flag below
        // limits it to one object, however many steps follow.
        if (!spawned) object().GetScene().CreateObject("late").AddComponent<Recorder>(log, "late");
        spawned = true;
    }
    bool spawned = false;
};

struct Counter : Component {
    int value = 0;
};
}  // namespace

TEST(Engine, StartRunsOnceBeforeTheFirstUpdate) {
    std::vector<std::string> log;  // outlives the engine, which reports OnDestroy into it
    EngineFixture f;
    f.scene().CreateObject("a").AddComponent<Recorder>(&log, "a");
    f.engine.Steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:start", "a:update", "a:update"}));
}

TEST(Engine, ComponentCreatedDuringUpdateStartsOnTheNextStep) {
    std::vector<std::string> log;  // outlives the engine, which reports OnDestroy into it
    EngineFixture f;
    f.scene().CreateObject("s").AddComponent<Spawner>(&log);
    f.engine.Step();
    // The new component awakes at once but is not swept into the pass that created it; Start and
    // Update wait for the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"late:awake"}));
    f.engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "late:start", "late:update"}));
}

TEST(Engine, TemplateValuesAreSetBeforeAwake) {
    EngineFixture f;
    struct Reads : Component {
        // Differs from both the default 0 and the 42 set by the template, so the result tells
        // apart an Awake that never ran, one that ran too early and one that ran in time.
        int seen = -1;
        int value = 0;
        void Awake() override { seen = value; }
    };
    Template t{"reads", [](Object& o) { o.AddComponent<Reads>().value = 42; }};
    Object& o = f.scene().Instantiate(t, {1, 2, 0});
    EXPECT_EQ(o.GetComponent<Reads>()->seen, 42);
    EXPECT_EQ(o.Position(), Vec3(1, 2, 0));
}

TEST(Engine, DestroyedObjectRefReadsEmptyAfterTheFlush) {
    std::vector<std::string> log;  // outlives the engine, which reports OnDestroy into it
    EngineFixture f;
    Object& o = f.scene().CreateObject("a");
    o.AddComponent<Recorder>(&log, "a");
    Ref<Object> ref(o);
    Ref<Recorder> compRef(o.GetComponent<Recorder>());
    f.scene().Destroy(o);
    // Destroy only marks the object, so the plain reference is still good here. After the step
    // below it dangles, and only the Refs may be asked.
    EXPECT_TRUE(o.IsDestroyed());
    f.engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(log.back(), "a:destroy");
    EXPECT_EQ(f.scene().Find("a"), nullptr);
}

TEST(Engine, DelayedDestroyHappensOnTime) {
    EngineFixture f;
    Object& o = f.scene().CreateObject("a");
    Ref<Object> ref(o);
    f.scene().Destroy(o, 0.5f);
    // Half a second is 30 steps: the object is whole and unmarked after 29 and gone after one
    // more.
    f.engine.Steps(29);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(ref->IsDestroyed());
    f.engine.Step();
    EXPECT_FALSE(ref);
}

TEST(Engine, DestroyingAParentRemovesItsChildren) {
    EngineFixture f;
    Object& parent = f.scene().CreateObject("p");
    Object& child = f.scene().CreateObject("c", &parent);
    Ref<Object> childRef(child);
    f.scene().Destroy(parent);
    f.engine.Step();
    EXPECT_FALSE(childRef);
}

TEST(Engine, ChildFollowsParentTransform) {
    EngineFixture f;
    Object& parent = f.scene().CreateObject("p");
    parent.localPosition = {1, 0, 0};
    parent.localRotation = 90;
    Object& child = f.scene().CreateObject("c", &parent);
    child.localPosition = {1, 0, 0};
    // The parent's quarter turn carries the child's offset (1, 0) to (0, 1); adding the parent's
    // position (1, 0) gives (1, 1).
    EXPECT_NEAR(child.Position().x, 1, 1e-5);
    EXPECT_NEAR(child.Position().y, 1, 1e-5);
    // SetPosition takes a world position and has to undo the parent's transform: less (1, 0) is
    // (2, 3), and turned back by 90 degrees it is a local (3, -2).
    child.SetPosition({3, 3, 0});
    EXPECT_NEAR(child.Position().x, 3, 1e-5);
    EXPECT_NEAR(child.Position().y, 3, 1e-5);
}

TEST(Engine, InactiveObjectsGetNoUpdate) {
    std::vector<std::string> log;  // outlives the engine, which reports OnDestroy into it
    EngineFixture f;
    Object& parent = f.scene().CreateObject("p");
    Object& child = f.scene().CreateObject("c", &parent);
    child.AddComponent<Recorder>(&log, "c");
    parent.SetActive(false);
    f.engine.Steps(3);
    // Awake came with AddComponent, while the object was still active. Hiding the parent holds
    // back Start as well as Update, though the child itself was never switched off.
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake"}));
    parent.SetActive(true);
    f.engine.Step();
    EXPECT_EQ(log.back(), "c:update");
}

TEST(Engine, PersistentObjectsSurviveASceneLoad) {
    EngineFixture f;
    f.engine.RegisterScene(1, [](Scene& s) { s.CreateObject("fresh"); });
    Object& keep = f.scene().CreateObject("keep");
    keep.AddComponent<Counter>().value = 5;
    f.scene().CreateObject("gone");
    f.engine.DontDestroyOnLoad(keep);
    Ref<Object> keepRef(keep);
    f.engine.LoadScene(1);
    f.engine.Step();
    EXPECT_EQ(f.engine.SceneIndex(), 1);
    // Stops the test if the object was lost, as the next line dereferences the Ref.
    ASSERT_TRUE(keepRef);
    EXPECT_EQ(keepRef->GetComponent<Counter>()->value, 5);
    EXPECT_EQ(f.scene().Find("gone"), nullptr);
    EXPECT_NE(f.scene().Find("fresh"), nullptr);
}

// The scene's indexes of volumes and pointer targets follow objects into the next scene and
// drop them when they go, so contacts and the pointer work on what is really there.
TEST(Engine, KeptObjectsStayInTheIndexesOfTheNextScene) {
    // Catches the pointer everywhere, so with several of these in the scene only their order
    // decides which one is hit.
    struct Target : Component, PointerTarget {
        PointerTarget* AsPointerTarget() override { return this; }
        bool CatchesPointer() const override { return true; }
        bool HitTest(Vec3) const override { return true; }
        int PointerLayer() const override { return 0; }
        std::vector<std::string> met;
        void OnTriggerEnter(Object& other) override { met.push_back(other.name); }
    };
    EngineFixture f;
    f.engine.RegisterScene(1, [](Scene& s) {
        Object& fresh = s.CreateObject("fresh");
        fresh.collider = Collider::MakeSphere(0.5f);
        fresh.AddComponent<Target>();
    });
    Object& keep = f.scene().CreateObject("keep");
    keep.collider = Collider::MakeSphere(0.5f);
    Target& kept = keep.AddComponent<Target>();
    // Overlaps the kept object as well, but no step runs before the load, so the two must never be
    // reported to each other.
    Object& gone = f.scene().CreateObject("gone");
    gone.collider = Collider::MakeSphere(0.5f);
    gone.AddComponent<Target>();
    f.engine.DontDestroyOnLoad(keep);
    f.engine.LoadScene(1);
    f.engine.Step();
    // The second step gives a lasting overlap the chance to be reported again; the log below must
    // still hold one entry.
    f.engine.Step();
    EXPECT_EQ(kept.met, (std::vector<std::string>{"fresh"}));
    const auto& targets = f.scene().pointerTargets().Entries();
    ASSERT_EQ(targets.size(), 2u);
    // The kept object comes before those the new scene creates, and the pointer lookup picks the
    // last of equals on the same layer.
    EXPECT_EQ(&targets[0].component->object(), &keep);
    EXPECT_EQ(targets[1].component->object().name, "fresh");
    EXPECT_EQ(f.scene().PointerTargetAt({0, 0}), targets[1].component) << "the later one is on top";
    ASSERT_EQ(f.scene().ObjectsWithVolumes().size(), 2u);
    // The indexes held two entries each; once the step has flushed the object, only "fresh" may
    // remain in them.
    f.scene().Destroy(keep);
    f.engine.Step();
    EXPECT_EQ(f.scene().pointerTargets().Entries().size(), 1u);
    EXPECT_EQ(f.scene().ObjectsWithVolumes().size(), 1u);
}

// Components are found by type in the order of their objects and then their own, whatever
// order they were added in, without those that are on their way out.
TEST(Engine, ComponentsAreFoundByTypeInTheScenesOrder) {
    struct Marked : Component {
        int mark = 0;
    };
    // Derives from Marked to show that a search for the base type also finds derived components.
    struct Special : Marked {};
    EngineFixture f;
    Object& first = f.scene().CreateObject("first");
    first.AddComponent<Marked>().mark = 1;
    Object& second = f.scene().CreateObject("second");
    second.AddComponent<Special>().mark = 3;
    // Searches afresh on each call, so every check sees the scene as it is at that moment.
    auto marks = [&] {
        std::vector<int> out;
        for (Marked* m : f.scene().FindComponents<Marked>())
            out.push_back(m->mark);
        return out;
    };
    EXPECT_EQ(marks(), (std::vector<int>{1, 3}));
    first.AddComponent<Special>().mark = 2;  // after the type was first looked for
    EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3}));
    // Mark 2 was added after mark 3, yet it is found first because its object comes first.
    EXPECT_EQ(f.scene().FindComponent<Special>()->mark, 2);
    f.scene().Destroy(first);
    // No step has run yet: both components of the object must vanish from the search as soon as it
    // is marked, and the flush below must not change the result.
    EXPECT_EQ(marks(), (std::vector<int>{3})) << "marked for removal";
    f.engine.Step();
    EXPECT_EQ(marks(), (std::vector<int>{3}));
    f.scene().CreateObject("third").AddComponent<Marked>().mark = 4;
    EXPECT_EQ(marks(), (std::vector<int>{3, 4}));
}

// Components under hidden objects start once shown, exactly when they would if every pass
// looked at them: a pass skips those it has passed already, and starts those further on.
TEST(Engine, HiddenComponentsStartOnceShownAsIfAlwaysLookedAt) {
    struct Starts : Component {
        std::string name;
        std::vector<std::string>* log = nullptr;
        std::vector<Object*> show;
        void Start() override {
            log->push_back(name);
            // Shows other objects from inside the start pass, so components become eligible while
            // the pass is under way.
            for (Object* o : show)
                o->SetActive(true);
        }
    };
    EngineFixture f;
    std::vector<std::string> log;
    auto make = [&](const char* name, bool hidden) -> Starts& {
        Object& o = f.scene().CreateObject(name);
        // Hidden before the component is added, so that there is no moment at which it could
        // start.
        if (hidden) o.SetActive(false);
        Starts& s = o.AddComponent<Starts>();
        // Filling in the fields after AddComponent is early enough, since Start waits for a step.
        s.name = name;
        s.log = &log;
        return s;
    };
    Starts& a = make("a", true);
    Starts& g = make("g", false);
    Starts& d = make("d", true);
    // With g disabled and the other two hidden, nothing may start in the three steps below. The
    // creation order a, g, d is the order of the pass.
    g.enabled = false;
    g.show = {&a.object(), &d.object()};
    f.engine.Steps(3);
    EXPECT_TRUE(log.empty());
    g.enabled = true;
    f.engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"g", "d"})) << "d comes after g in the pass";
    f.engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"g", "d", "a"})) << "a was passed already";
    Starts& late = make("late", true);
    // Lets passes go by while the object is hidden, to show that its component is not forgotten.
    f.engine.Steps(2);
    late.object().SetActive(true);
    f.engine.Step();
    EXPECT_EQ(log.back(), "late");
}

TEST(Engine, FindByTag) {
    EngineFixture f;
    // The tag is set after creation, so the lookup must go by the current value.
    f.scene().CreateObject("a").tag = "Sphere";
    f.scene().CreateObject("b").tag = "Item";
    f.scene().CreateObject("c").tag = "Sphere";
    EXPECT_EQ(f.scene().FindAllWithTag("Sphere").size(), 2u);
    EXPECT_EQ(f.scene().FindWithTag("Item")->name, "b");
    EXPECT_EQ(f.scene().FindWithTag("none"), nullptr);
}

namespace {
// Moves by a random step every Update: a run depends only on the seed and the input.
struct Wanderer : Component {
    void Update() override {
        Vec3 p = object().localPosition;
        p.x += engine().random().Range(-1.f, 1.f);
        // With the pointer at x 300, each step adds 0.3 to y, so the result depends on the input
        // as well as on the random numbers.
        if (engine().input().PointerHeld()) p.y += engine().input().PointerX() * 0.001f;
        object().localPosition = p;
    }
};

// Builds an engine of its own for each run, so no random state or object carries over. The sum
// over all ten objects is the fingerprint of the run.
Vec3 RunWanderers(uint64_t seed) {
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, seed);
    engine.RegisterScene(0, [](Scene& s) {
        for (int i = 0; i < 10; ++i)
            s.CreateObject("w").AddComponent<Wanderer>();
    });
    engine.LoadSceneNow(0);
    for (int step = 0; step < 600; ++step) {
        // Input is given before the step of the same number, at fixed steps, so that every run
        // receives it at the same point.
        if (step == 100) engine.input().PointerDown(300, 200);
        if (step == 400) engine.input().PointerUp(300, 200);
        engine.Step();
    }
    Vec3 sum;
    for (const auto& o : engine.scene().Objects())
        sum += o->localPosition;
    return sum;
}
}  // namespace

TEST(Engine, SameSeedAndInputGiveTheSameState) {
    Vec3 a = RunWanderers(99), b = RunWanderers(99), c = RunWanderers(100);
    // Compared exactly, without tolerance: the same run must repeat to the last bit. The other
    // seed shows that the seed has an effect at all.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Engine, EachEngineCountsItsOwnObjectsAndUpdatesInTheOrderItsPartsWereMade) {
    // Declared before both engines, so it is destroyed after them and can still take their
    // OnDestroy entries.
    std::vector<std::string> log;
    EngineFixture first;
    EngineFixture second;
    const uint64_t before = second.scene().CreateObject("before").Id();
    // Parts made in the other engine in between take none of this engine's ids or places.
    first.scene().CreateObject("other").AddComponent<Recorder>(&log, "other");
    first.scene().CreateObject("other2");
    second.scene().CreateObject("a").AddComponent<Recorder>(&log, "a");
    const uint64_t after = second.scene().CreateObject("after").Id();
    // Only "a" was made in this engine in between: if "before" has id n, "a" takes n + 1 and
    // "after" n + 2. One counter shared by both engines would give a larger gap.
    EXPECT_EQ(after, before + 2);
    second.scene().CreateObject("b").AddComponent<Recorder>(&log, "b");
    // Drops the awake entries, so that only what the step does is compared.
    log.clear();
    second.engine.Step();
    // All starts come before the first update, rather than each component starting and updating in
    // turn.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
}
