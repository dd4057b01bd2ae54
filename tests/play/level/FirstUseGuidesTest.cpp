#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelFixture.h"
#include "scenes/items/ItemTemplates.h"
#include "shell/guides/GuideController.h"
#include "shell/prefs/Preferences.h"

namespace {
using G = Guide::Type;
using Kind = ItemTemplates::Kind;

std::string GadgetLevels() {
    return std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/gadgets";
}

bool Showing(Engine& engine, G type) {
    GuideController* guides = GuideController::In(engine.scene());
    return guides && guides->IsAnyShowing() && guides->IsShowing(type);
}

// A level of the game as a player meets it: every card on.
struct Played : LevelFixture {
    explicit Played(int level, std::string dir = FixtureLevels())
        : LevelFixture(level, std::move(dir), 7, true, true, true) {}
    void Drop(Kind kind) {
        engine().scene().Instantiate(ItemTemplates::ForKind(kind), {0.5f, 0.3f});
    }
    void Close() {
        engine().input().BackPressed();
        engine().Step();
    }
    // Plays on, reading and closing every other card, until `type` is up.
    bool ReadUntil(G type, float seconds = 5) {
        for (int i = 0; i < GameTime::StepsFor(seconds); ++i) {
            if (Showing(engine(), type)) return true;
            if (GuideController::In(engine().scene())->IsAnyShowing()) Close();
            engine().Step();
        }
        return false;
    }
    // Runs until `type` is up and holds the field; false when it never comes.
    bool Shows(G type, float seconds = 3) {
        if (!RunUntil([this, type] { return Showing(engine(), type); }, seconds)) return false;
        engine().Step();
        return true;
    }
};
}  // namespace

// The first pause bubble on the field gets its card; once closed, neither another bubble of the
// level nor one in a later level brings it back, while a kind not yet seen still gets its own.
TEST(FirstUseGuides, AnItemIsExplainedTheFirstTimeItFallsAndNeverAgain) {
    Preferences::DeleteAll();
    {
        Played f(3);
        f.Drop(Kind::Pause);
        ASSERT_TRUE(f.Shows(G::ItemPause));
        EXPECT_TRUE(f.run().fieldPaused) << "the chains wait while the player reads";
        f.Close();
        EXPECT_TRUE(Guide::IsDone(G::ItemPause));
        f.Drop(Kind::Pause);
        EXPECT_FALSE(f.Shows(G::ItemPause, 1));
    }
    Played later(3);
    later.Drop(Kind::Pause);
    later.Drop(Kind::MultiColor);
    EXPECT_TRUE(later.Shows(G::ItemJoker));
    later.Close();
    EXPECT_FALSE(later.Shows(G::ItemPause, 1)) << "not in a later level once closed";
}

// The boosters are in every footer, so they come one a level, in footer order, and only in a
// level that had no other card.
TEST(FirstUseGuides, BoostersAreExplainedOneLevelAtATime) {
    Preferences::DeleteAll();
    // The fixture's special balls were explained before.
    for (G ball : {G::Pusher, G::Hidden, G::Black, G::Ghost, G::Stone, G::TimeBomb, G::Ice}) {
        Guide::SetDone(ball, true);
    }
    {
        Played f(3);
        ASSERT_TRUE(f.Shows(G::BoosterBombRain));
        f.Close();
        EXPECT_FALSE(f.Shows(G::BoosterBomb, 3)) << "one booster a level";
    }
    {
        Played tip(2);
        ASSERT_TRUE(tip.Shows(G::TipSkipBall, 0.5f));
        tip.Close();
        EXPECT_FALSE(tip.Shows(G::BoosterBomb, 3)) << "the level's own tip was enough";
    }
    Played f(3);
    EXPECT_TRUE(f.Shows(G::BoosterBomb));
    f.Close();
    EXPECT_FALSE(Showing(f.engine(), G::BoosterBombRain));
}

// Gadgets, and the boss level's thunder bubbles, get their card when the level puts them on
// the field, one after another.
TEST(FirstUseGuides, GadgetsAreExplainedWhenTheyAppear) {
    struct Case {
        int level;
        std::vector<G> cards;
        std::string levels = GadgetLevels();
    };
    const Case cases[] = {
        {3, {G::LevelClock, G::TimeBonus}},
        {4, {G::CountdownBomb}},
        {8, {G::IceBomb}},
        {40, {G::ItemThunder}, std::string(CHAINSHOT_CONTENT_DIR) + "/levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Preferences::DeleteAll();
        Played f(c.level, c.levels);
        for (G card : c.cards) {
            EXPECT_TRUE(f.ReadUntil(card)) << Guide::TypeName(card);
            f.Close();
        }
    }
}

// Every item, booster and gadget has exactly one card, with a title and a text.
TEST(FirstUseGuides, EveryItemBoosterAndGadgetHasOneCard) {
    Preferences::DeleteAll();
    Played f(3);
    std::map<G, int> cards;
    f.engine().scene().ForEachComponent<Guide>([&](Guide& g) { ++cards[g.type]; });
    for (int t = static_cast<int>(G::ItemBomb); t < Guide::kTypeCount; ++t) {
        EXPECT_EQ(cards[static_cast<G>(t)], 1) << Guide::TypeName(static_cast<G>(t));
    }
    LevelFixture bot(3, LevelFixture::FixtureLevels(), 7, true, true, false);
    int firstUse = 0;
    bot.engine().scene().ForEachComponent<Guide>(
        [&](Guide& g) { firstUse += g.type >= G::ItemBomb; });
    EXPECT_EQ(firstUse, 0) << "left out where asked, as for the bot's runs";
}
