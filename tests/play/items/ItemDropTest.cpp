#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "platform/Object.h"
#include "play/items/ItemWorld.h"
#include "play/items/PickUp.h"
#include "play/level/LevelFixture.h"

namespace {

// Fixture level 2 in its first step, its chain not yet on the field (so far from its hole),
// and exploded groups made to order: loose balls in a row, the middle one where it is asked.
struct DropWorld : ItemWorld {
    // Always drops, as often as asked; each case narrows one of these.
    static constexpr ItemDropRules kOpen{
        .maxItems = 100000, .chancePercent = 99, .minGroupSize = 3, .gapTime = 0};

    DropWorld() { level().definition.itemConfig = kOpen; }

    std::vector<Ball*> Group(int size, Vec3 middle = {1, 1}) {
        std::vector<Ball*> out;
        for (int i = 0; i < size; ++i) {
            Vec3 at = middle + Vec3{(i - size / 2) * 0.52f, 0};
            Object& o = scene().CreateObject("Exploded");
            o.localPosition = at;
            out.push_back(&o.AddComponent<Ball>());
        }
        return out;
    }
    std::vector<PickUp*> Items() { return scene().FindComponents<PickUp>(); }
    // How many of the drops `SpawnRandomItem` counted, over `times` groups of `size`.
    int CountedDrops(int times, int size = 3) {
        std::vector<Ball*> group = Group(size);
        int before = level().numItems;
        for (int i = 0; i < times; ++i)
            level().SpawnRandomItem(group);
        return level().numItems - before;
    }
};

}  // namespace

// Each check in turn can refuse a drop, and a refused drop changes nothing; a drop that passes
// them all lies at the group's middle ball, just in front of it, and is counted with its time.
TEST(ItemDrop, AGroupDropsAnItemOnlyWhenEveryCheckPasses) {
    struct Case {
        const char* name;
        int groupSize;
        std::function<void(LevelPlay&)> arrange;
        bool drops;
    };
    const Case cases[] = {
        {"a group of exactly the least size", 3, [](LevelPlay&) {}, true},
        {"a group smaller than the least size", 3,
         [](LevelPlay& l) { l.definition.itemConfig.minGroupSize = 4; }, false},
        {"a chance no draw reaches", 5,
         [](LevelPlay& l) { l.definition.itemConfig.chancePercent = -1; }, false},
        {"the level's last item already given", 3,
         [](LevelPlay& l) {
             l.definition.itemConfig.maxItems = 2;
             l.numItems = 2;
         },
         false},
        {"one below the level's limit", 3,
         [](LevelPlay& l) {
             l.definition.itemConfig.maxItems = 2;
             l.numItems = 1;
         },
         true},
        {"too soon after the last drop", 3,
         [](LevelPlay& l) {
             l.definition.itemConfig.gapTime = 11;
             l.lastItemTime = l.engine().Time() - 10.9;
         },
         false},
        {"just as the gap has passed", 3,
         [](LevelPlay& l) {
             l.definition.itemConfig.gapTime = 11;
             l.lastItemTime = l.engine().Time() - 11;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropWorld w;
        w.RunFor(1);
        c.arrange(w.level());
        const int itemsBefore = w.level().numItems;
        const double timeBefore = w.level().lastItemTime;
        std::vector<Ball*> group = w.Group(c.groupSize, {1.2f, 0.8f});
        w.level().SpawnRandomItem(group);
        std::vector<PickUp*> items = w.Items();
        if (!c.drops) {
            EXPECT_TRUE(items.empty());
            EXPECT_EQ(w.level().numItems, itemsBefore);
            EXPECT_EQ(w.level().lastItemTime, timeBefore);
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        Vec3 at = items[0]->object().Position();
        EXPECT_NEAR(at.x, 1.2f, 1e-4f);
        EXPECT_NEAR(at.y, 0.8f, 1e-4f);
        EXPECT_NEAR(at.z, -0.3f, 1e-4f) << "in front of the ball it came from";
        EXPECT_EQ(w.level().numItems, itemsBefore + 1);
        EXPECT_EQ(w.level().lastItemTime, w.engine().Time());
    }
}

// The chance is "a draw from 0 to 99 at most the level's figure": 0 still drops now and then,
// 99 always.
TEST(ItemDrop, TheChanceFollowsTheLevelsFigure) {
    struct Case {
        float chancePercent;
        int atLeast;
        int atMost;
    };
    const Case cases[] = {{-1, 0, 0}, {0, 1, 25}, {49, 400, 600}, {99, 1000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chancePercent);
        DropWorld w;
        w.level().definition.itemConfig.chancePercent = c.chancePercent;
        int drops = w.CountedDrops(1000);
        EXPECT_GE(drops, c.atLeast);
        EXPECT_LE(drops, c.atMost);
    }
}

// A drop at a point the player cannot see makes no item, but it still counts and restarts the
// gap, so a level does not make up for it with a burst of items later.
TEST(ItemDrop, ADropOffTheScreenMakesNothingButCounts) {
    DropWorld w;
    const float edge = w.engine().camera().HalfWidth();
    w.level().SpawnRandomItem(w.Group(3, {edge - 0.2f, 0}));
    EXPECT_TRUE(w.Items().empty());
    EXPECT_EQ(w.level().numItems, 1);
    EXPECT_EQ(w.level().lastItemTime, w.engine().Time());
    w.level().definition.itemConfig.gapTime = 11;
    w.level().SpawnRandomItem(w.Group(3, {0, 0}));
    EXPECT_TRUE(w.Items().empty()) << "the gap runs from the unseen drop";
}

// Far from the hole the kinds come by their weights: the four common ones alike, the rain of
// bombs seldom, the push-back rarely, the coin never.
TEST(ItemDrop, FarFromTheHoleTheKindIsDrawnByWeight) {
    DropWorld w;
    ASSERT_GT(w.state().lastChain->FrontDistanceToHole(), 10) << "the chain has not come in";
    std::vector<Ball*> group = w.Group(3);
    for (int i = 0; i < 2000; ++i)
        w.level().SpawnRandomItem(group);
    std::map<std::string, int> byKind;
    for (PickUp* item : w.Items())
        ++byKind[item->object().name];
    // Weights 100 for each common kind, 20 for the rain, 5 for the push-back, of 425.
    for (const char* common : {"ItemBomb", "ItemColor", "ItemMultiColor", "ItemPause"}) {
        EXPECT_GT(byKind[common], 380) << common;
        EXPECT_LT(byKind[common], 560) << common;
    }
    EXPECT_GT(byKind["ItemRainBomb"], 50);
    EXPECT_LT(byKind["ItemRainBomb"], 150);
    EXPECT_GT(byKind["ItemBackward"], 5);
    EXPECT_LT(byKind["ItemBackward"], 50);
    EXPECT_EQ(byKind["ItemCoin"], 0);
}

// A chain near its hole always gets the push-back.
TEST(ItemDrop, NearTheHoleItIsAlwaysThePushBack) {
    DropWorld w;
    Chain& path = *w.level().chains[0];
    ASSERT_TRUE(w.RunUntil([&] { return path.FrontDistanceToHole() < 10; }, 120));
    std::vector<Ball*> group = w.Group(3);
    for (int i = 0; i < 50; ++i)
        w.level().SpawnRandomItem(group);
    std::vector<PickUp*> near = w.Items();
    EXPECT_EQ(near.size(), 50u);
    for (PickUp* item : near)
        EXPECT_EQ(item->object().name, "ItemBackward");
}

// In play every exploded group is offered to the drop: fixture level 3's one shot sets off
// three explosions, and with nothing holding drops back each leaves an item on the field.
TEST(ItemDrop, EveryExplosionOfAShotIsOfferedTheDrop) {
    Preferences::DeleteAll();
    LevelFixture f(3);
    f.RunFor(9.0f);
    f.level().definition.itemConfig = DropWorld::kOpen;
    std::vector<Ball*> chain;
    for (auto& s : f.level().chains[0]->balls)
        chain.push_back(s.Get());
    ASSERT_GE(chain.size(), 6u);
    ASSERT_EQ(chain[4]->type, BallKind::Green);
    f.shooter().SpawnBalls(BallKind::Green, 1);
    Vec3 at =
        f.engine().camera().WorldToScreen((chain[4]->Position() + chain[5]->Position()) * 0.5f);
    f.engine().input().PointerDown(at.x, at.y);
    f.engine().Step();
    f.engine().input().PointerUp(at.x, at.y);
    ASSERT_TRUE(f.RunUntil([&] { return f.level().stats.explosions == 3; }, 10));
    f.engine().Step();
    EXPECT_EQ(f.level().numItems, 3);
    // Drops near the top edge are out of sight and make nothing.
    EXPECT_FALSE(f.engine().scene().FindComponents<PickUp>().empty());
}
