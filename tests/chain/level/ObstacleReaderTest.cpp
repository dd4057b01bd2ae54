/*
 * Checks how the obstacle keys of a level's boss section are read: spawners, blinking obstacles
 * and the hole indicator. Every test passes a fragment of JSON to one helper, which sets it into
 * an otherwise sound level and parses the whole, so the full loader runs and not just the obstacle
 * part. Good fragments are checked field by field in the definition; bad ones must give a single
 * error line that starts with the level's name and the faulty field. The expected distances depend
 * on the launcher's place in the helper's level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/level/LevelLoader.h"

namespace {

// The same sound one-path level as the boss section's tests, with a golem and `extra` keys
// in its boss section.
LevelLoadResult WithObstacles(const std::string& extra) {
    // `extra` lands after a comma inside the boss object, so it must hold at least one "key":
    // value pair and no trailing comma; an empty string would make the JSON invalid. The launcher
    // stands at [0, -2.3], and cases about points too close to it rely on that, so moving it
    // changes their outcome.
    return LevelLoader::Parse(
        R"({"attacks": [{"ballFrom": 5, "ballTo": 6}], "cannonPosition": [0, -2.3],
            "paths": [[[-5, 2.5], [0, 2.5], [4.5, 2.5], [4.5, 0], [3, -1.5]]],
            "boss": {"bosses": [{"fight": "contact", "lives": 10, "look": "golem",
                     "at": [0, 0.5]}], )" +
            extra + "}}",
        "Level_9.json");
}

// The unnamed namespace keeps this helper local to its source file, so one of the same name
// elsewhere does not clash at link time.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

}  // namespace

// Uses all four spawner kinds once each, as a second spawner of the same kind is refused. The
// order of the list is kept, so the indices below follow the JSON.
TEST(ObstacleReader, ReadsSpawnersBlinkersAndTheHoleIndicator) {
    LevelLoadResult r = WithObstacles(R"(
        "spawners": [
            {"kind": "slidingWithBombs", "at": [-5, 1], "interval": 2, "speed": 1.5},
            {"kind": "sliding", "at": [-5, 0], "interval": 3, "speed": 1, "until": 4,
             "size": [0.8, 0.4], "distance": 2.5},
            {"kind": "rising", "at": [2, -3], "interval": 4, "speed": 0.5},
            {"kind": "popUp", "points": [[-3, 0], [0, 1.5], [3, 0]], "interval": 5,
             "distance": 1.5, "minion": {"look": "imp", "radius": 0.4}}],
        "blinkingObstacles": [{"at": [1.5, -0.8], "size": [1, 0.3], "hidden": 2, "shown": 3}],
        "holeIndicator": true)");
    ASSERT_TRUE(r) << Joined(r.errors);
    const BossSection& s = *r.definition->boss;
    ASSERT_EQ(s.spawners.size(), 4u);
    EXPECT_EQ(s.spawners[0].kind, SpawnerKind::SlidingWithBombs);
    EXPECT_FLOAT_EQ(s.spawners[0].until, 7);  // each kind's own default limit
    // No distance was given, which leaves the optional empty rather than 0. This kind refuses a
    // distance altogether, as the table below shows.
    EXPECT_FALSE(s.spawners[0].distance);
    // The file's 4 replaces the default for a sliding spawner, which is 3.5 according to the
    // bad-value case that starts at x 4.
    EXPECT_FLOAT_EQ(s.spawners[1].until, 4);
    EXPECT_FLOAT_EQ(s.spawners[1].size.x, 0.8f);
    EXPECT_FLOAT_EQ(*s.spawners[1].distance, 2.5f);
    EXPECT_FLOAT_EQ(s.spawners[2].until, 3.5f);
    // A rising spawner moves along y, so its limit of 3.5 is measured from the y of its spawn
    // point, here -3, and not from the x.
    EXPECT_EQ(s.spawners[2].Axis().y, 1);
    EXPECT_EQ(s.spawners[3].kind, SpawnerKind::PopUp);
    // A pop-up spawner has three points in place of a single "at"; index 1 is the middle one, [0,
    // 1.5].
    EXPECT_FLOAT_EQ(s.spawners[3].points[1].y, 1.5f);
    EXPECT_FLOAT_EQ(s.spawners[3].minionRadius, 0.4f);
    ASSERT_EQ(s.blinkingObstacles.size(), 1u);
    EXPECT_EQ(s.blinkingObstacles[0].hidden, 2);
    EXPECT_EQ(s.blinkingObstacles[0].shown, 3);
    EXPECT_TRUE(s.holeIndicator);

    // The helper needs some key to follow its comma, so this passes one that has nothing to do
    // with obstacles. With no obstacle keys present, the list must be empty and the indicator off.
    LevelLoadResult plain = WithObstacles(R"("thunderPickups": [])");
    ASSERT_TRUE(plain) << Joined(plain.errors);
    EXPECT_TRUE(plain.definition->boss->spawners.empty());
    EXPECT_FALSE(plain.definition->boss->holeIndicator);
}

// Each bad value gives exactly one line, naming the field, what was expected and what came.
TEST(ObstacleReader, NamesTheFieldAndWhatWasExpectedForEveryBadValue) {
    // Both fragments leave out the position on purpose: `slide` lacks "at" and `pop` lacks
    // "points". A case adds a good or bad one, or closes the object straight away to test that it
    // is required.
    const std::string slide = R"("kind": "sliding", "interval": 2, "speed": 1)";
    const std::string pop = R"("kind": "popUp", "interval": 2, "minion": {"look": "imp"})";
    // Messages leave out the file name, which the loop adds. Some faults come from values that are
    // fine alone. A slider at x 4 without "until" gets the default 3.5, which lies behind its
    // start, so "until" is reported though the JSON never names it. The pop-up point [0, -2] is
    // inside the field but 0.3 from the launcher, under the required 1.25. Hidden 0 is in range,
    // yet hidden plus shown gives 0, under the minimum of 1 second. Of two sliders, the second is
    // blamed.
    const struct {
        std::string extra;
        std::string message;
    } cases[] = {
        {R"("holeIndicator": 1)", "boss.holeIndicator: expected true or false, got 1"},
        {R"("spawners": {})", "boss.spawners: expected a list of spawners, got {}"},
        {R"("spawners": [{"kind": "falling", "at": [0, 0]}])",
         "boss.spawners[0].kind: expected one of slidingWithBombs, sliding, rising, popUp, got "
         "\"falling\""},
        {R"("spawners": [{)" + slide + R"(, "at": [-5, 0]}, {)" + slide + R"(, "at": [-5, 1]}])",
         "boss.spawners[1].kind: expected at most one spawner of each kind, got \"sliding\""},
        {R"("spawners": [{)" + slide + R"(, "at": [-6, 0]}])",
         "boss.spawners[0].at: expected a point inside x -5.68..5.68, y -3.20..3.20, got [-6,0]"},
        {R"("spawners": [{)" + slide + "}]",
         "boss.spawners[0].at: expected the spawn point [x, y] (required field)"},
        {R"("spawners": [{"kind": "sliding", "at": [-5, 0], "interval": -1, "speed": 1}])",
         "boss.spawners[0].interval: expected a number from 0.25 to 60, got -1"},
        {R"("spawners": [{"kind": "sliding", "at": [-5, 0], "speed": 1}])",
         "boss.spawners[0].interval: expected a number (required field)"},
        {R"("spawners": [{"kind": "rising", "at": [0, 0], "interval": 2, "speed": -0.5}])",
         "boss.spawners[0].speed: expected a number from 0 to 10, got -0.5"},
        {R"("spawners": [{)" + slide + R"(, "at": [-5, 0], "distance": -2}])",
         "boss.spawners[0].distance: expected a number from 0 to 30, got -2"},
        {R"("spawners": [{"kind": "slidingWithBombs", "at": [-5, 0], "interval": 2, "speed": 1,
             "distance": 2}])",
         "boss.spawners[0].distance: expected no distance on a slidingWithBombs spawner"},
        {R"("spawners": [{)" + slide + R"(, "at": [4, 0]}])",
         "boss.spawners[0].until: expected a limit beyond the spawn point's x (4), got 3.5"},
        {R"("spawners": [{"kind": "rising", "at": [0, -3], "interval": 2, "speed": 1,
             "until": 9}])",
         "boss.spawners[0].until: expected a number from -5 to 5, got 9"},
        {R"("spawners": [{)" + slide + R"(, "at": [-5, 0], "size": [3, 0.5]}])",
         "boss.spawners[0].size: expected a size [width, height], each from 0.2 to 2, got "
         "[3,0.5]"},
        {R"("spawners": [{)" + slide + R"(, "at": [-5, 0], "sped": 2}])",
         "boss.spawners[0].sped: expected a known field name"},
        {R"("spawners": [{)" + pop + R"(, "points": [[-3, 0], [3, 0]]}])",
         "boss.spawners[0].points: expected a list of 3 points, got [[-3,0],[3,0]]"},
        {R"("spawners": [{)" + pop + R"(, "points": [[-3, 0], [0, -2], [3, 0]]}])",
         "boss.spawners[0].points[1]: expected a point at least 1.25 from the launcher, got "
         "[0,-2]"},
        {R"("spawners": [{"kind": "popUp", "interval": 2, "points": [[-3, 0], [0, 1], [3, 0]]}])",
         "boss.spawners[0].minion: expected the gunner that comes up {look, radius} (required "
         "field)"},
        {R"("spawners": [{"kind": "popUp", "interval": 2, "points": [[-3, 0], [0, 1], [3, 0]],
             "minion": {"look": "golem"}}])",
         "boss.spawners[0].minion.look: expected \"imp\", got \"golem\""},
        {R"("spawners": [{"kind": "popUp", "interval": 2, "points": [[-3, 0], [0, 1], [3, 0]],
             "minion": {"look": "imp", "firing": [{"routine": "withPopUps",
                        "shot": {"class": "straight", "tag": "Ball1"}}]}}])",
         "boss.spawners[0].minion.firing[0].routine: expected a routine with its own distance on "
         "a gunner, got \"withPopUps\""},
        {R"("blinkingObstacles": [{"at": [1, 0], "hidden": -1, "shown": 2}])",
         "boss.blinkingObstacles[0].hidden: expected an integer from 0 to 600, got -1"},
        {R"("blinkingObstacles": [{"at": [1, 0], "hidden": 0, "shown": 0}])",
         "boss.blinkingObstacles[0].shown: expected hidden + shown of at least 1 second, got 0"},
        {R"("blinkingObstacles": [{"at": [0, -1.9], "hidden": 1, "shown": 1}])",
         "boss.blinkingObstacles[0].at: expected a point at least 1.22 from the launcher, got "
         "[0,-1.9]"},
        {R"("blinkingObstacles": [{"at": [1, 9], "hidden": 1, "shown": 1}])",
         "boss.blinkingObstacles[0].at: expected a point inside x -5.68..5.68"},
        {R"("blinkingObstacles": [{"hidden": 1, "shown": 1}])",
         "boss.blinkingObstacles[0].at: expected the obstacle's point [x, y] (required field)"},
    };
    for (const auto& c : cases) {
        // Each case parses a new level, so no fault carries over to the next one.
        LevelLoadResult r = WithObstacles(c.extra);
        EXPECT_FALSE(r) << c.extra;
        ASSERT_EQ(r.errors.size(), 1u) << c.extra << "\n" << Joined(r.errors);
        // A prefix test: the line must begin with the level's name and the message, while text
        // after that, such as the list of known field names, is left open.
        EXPECT_EQ(r.errors[0].rfind("Level_9.json: " + c.message, 0), 0u)
            << "wanted: " << c.message << "\ngot: " << r.errors[0];
    }
}
