/*
 * Feeds the level loader JSON from fixture files and from strings, and checks both the definition
 * it builds and the wording of what it refuses. Load takes a level number and a folder, LoadFile
 * takes a path, and Parse takes the text itself plus a name that begins its error lines. Each
 * gives a result that tests as true when a definition was built and otherwise holds error lines.
 * The tests for bad input expect exactly one line per fault, so a fixture or text with two faults,
 * or a loader that reports follow-on errors, fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chain/level/LevelLoader.h"

namespace {

// Root of the fixture folders. CHAINSHOT_FIXTURES_DIR has to be defined by the build as a string.
// Below it, "good" and "gadgets" hold levels loaded by number, and "broken" holds one file for
// each row of the bad-data table.
const std::filesystem::path kLevels = std::filesystem::path(CHAINSHOT_FIXTURES_DIR) / "levels";

// Puts every error on its own line for a failure message, so a failed load shows why it failed. An
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

}  // namespace

// The text holds just the three required fields; leaving out any one of them is an error in the
// bad-data table below. Every value checked here is therefore one the loader supplies itself, and
// a changed default has to be changed here too.
TEST(LevelLoader, MinimalFileKeepsEveryDefault) {
    LevelLoadResult r = LevelLoader::Parse(
        R"({"attacks": [{"ballFrom": 5, "ballTo": 6}], "cannonPosition": [0, -2.5],
            "paths": [[[-5, 2], [5, 2]]]})",
        "minimal.json");
    // ASSERT rather than EXPECT, because the next line dereferences the definition, which a failed
    // parse does not provide.
    ASSERT_TRUE(r) << Joined(r.errors);
    const LevelDefinition& a = *r.definition;
    EXPECT_FLOAT_EQ(a.speed, 0.5f);
    // One node list is given, and numPaths may be neither below 1 nor above the number of lists,
    // so 1 is the sole value that fits.
    EXPECT_EQ(a.numPaths, 1);
    EXPECT_EQ(a.maxSameBalls, 4);
    EXPECT_EQ(a.sameColourWeight, 200);
    EXPECT_EQ(a.colourCount, 5);
    EXPECT_EQ(a.score, 2000);
    EXPECT_EQ(a.shooterType, AimMode::Rotate);
    EXPECT_EQ(a.itemConfig.maxItems, 5);
    EXPECT_FLOAT_EQ(a.itemConfig.chancePercent, 30.0f);
    EXPECT_EQ(a.itemConfig.minGroupSize, 4);
    EXPECT_FLOAT_EQ(a.itemConfig.gapTime, 11.0f);
}

// Level numbers count separately in each folder: level 1 of "good" has no gadgets, while level 1
// of "gadgets" has a clock that wins when it runs out.
TEST(LevelLoader, ReadsTheGadgetsOfALevelAndNoneWhereItHasNone) {
    const std::filesystem::path gadgets = kLevels / "gadgets";
    LevelLoadResult plain = LevelLoader::Load(1, kLevels / "good");
    ASSERT_TRUE(plain) << Joined(plain.errors);
    EXPECT_FALSE(plain.definition->gadgets.Any());

    LevelLoadResult timed = LevelLoader::Load(3, gadgets);
    ASSERT_TRUE(timed) << Joined(timed.errors);
    const GadgetSection& t = timed.definition->gadgets;
    // Stops the test if the clock is absent, since the lines below read through it.
    ASSERT_TRUE(t.clock);
    EXPECT_EQ(t.clock->timed, 12);
    EXPECT_FALSE(t.clock->winsWhenTimeRunsOut) << "running out loses unless the file says";
    // Comparing whole lists checks the count as well as the point: a second bonus or a stray z
    // would fail. The coordinates are compared with the float literal through Vec3's own equality,
    // without the tolerance of EXPECT_FLOAT_EQ.
    EXPECT_EQ(t.timeBonuses, std::vector<Vec3>{Vec3(0, -1.1f)});
    EXPECT_FALSE(t.ultimate);

    LevelLoadResult winning = LevelLoader::Load(1, gadgets);
    ASSERT_TRUE(winning) << Joined(winning.errors);
    EXPECT_TRUE(winning.definition->gadgets.clock->winsWhenTimeRunsOut);

    LevelLoadResult rubies = LevelLoader::Load(5, gadgets);
    ASSERT_TRUE(rubies) << Joined(rubies.errors);
    EXPECT_TRUE(rubies.definition->gadgets.ultimate);
    EXPECT_EQ(rubies.definition->gadgets.rubyBoxes, std::vector<Vec3>{Vec3(0, -1.1f)});
    EXPECT_FALSE(rubies.definition->gadgets.countdownBomb);
    // Copied by value because the load result is a temporary that ends with this statement; a
    // reference into its definition would dangle on the next line.
    const GadgetSection countdown = LevelLoader::Load(4, gadgets).definition->gadgets;
    // The bomb's point is optional. Comparing it directly with a Vec3 is false when it is empty,
    // so a missing bomb fails this check without being dereferenced.
    EXPECT_EQ(countdown.countdownBomb, Vec3(3.0f, -2.2f));
    // Level 4 ends up with the default start and level 9 with 11, which shows that a start from
    // the file replaces the default. Values the loader takes from a file run from 3 to 19.
    EXPECT_EQ(countdown.countdownBombHighestStart, GadgetSection::kDefaultBombStart);
    EXPECT_EQ(LevelLoader::Load(9, gadgets).definition->gadgets.countdownBombHighestStart, 11);
    EXPECT_FALSE(rubies.definition->gadgets.iceBomb);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in {8, 16, 24} would otherwise split the macro's arguments. The list itself must hold
    // 1 to 3 rising levels.
    EXPECT_EQ(rubies.definition->levelCannon, (std::vector<int>{8, 16, 24}));

    LevelLoadResult ice = LevelLoader::Load(8, gadgets);
    ASSERT_TRUE(ice) << Joined(ice.errors);
    ASSERT_TRUE(ice.definition->gadgets.iceBomb);
    // A reference is fine here because `ice` is a named local that outlives it, and the ASSERT
    // above has shown the bomb to be present.
    const GadgetSection::IceBomb& bomb = *ice.definition->gadgets.iceBomb;
    EXPECT_EQ(bomb.at, Vec3(0, -1.0f));
    EXPECT_FLOAT_EQ(bomb.delay, 0.5f);
    EXPECT_FLOAT_EQ(bomb.fuse, 4);
    EXPECT_FLOAT_EQ(bomb.blastRadius, 1.0f);
    EXPECT_TRUE(ice.definition->gadgets.Any());
    EXPECT_EQ(ice.definition->levelCannon, (std::vector<int>{10, 20, 30}));
}

// Speed, ball counts, item settings, aim mode and score all differ here from the defaults checked
// in the minimal test. A field the loader silently skipped would keep its default and fail, for
// example speed 0.5 instead of 0.6.
TEST(LevelLoader, ReadsEveryField) {
    LevelLoadResult r = LevelLoader::Load(1, kLevels / "good");
    ASSERT_TRUE(r) << Joined(r.errors);
    const LevelDefinition& a = *r.definition;
    EXPECT_FLOAT_EQ(a.speed, 0.6f);
    EXPECT_EQ(a.maxSameBalls, 3);
    EXPECT_EQ(a.sameColourWeight, 150);
    EXPECT_EQ(a.colourCount, 4);
    EXPECT_EQ(a.itemConfig.maxItems, 3);
    EXPECT_FLOAT_EQ(a.itemConfig.chancePercent, 25.5f);
    EXPECT_EQ(a.itemConfig.minGroupSize, 5);
    EXPECT_FLOAT_EQ(a.itemConfig.gapTime, 9.0f);
    EXPECT_EQ(a.shooterType, AimMode::Up);
    EXPECT_EQ(a.quad, 2);
    EXPECT_EQ(a.score, 3500);
    EXPECT_EQ(a.launcherPosition, Vec3(0, -2.4f));
    // The sizes of the path and wave lists are asserted before they are indexed, as reading past
    // the end of a vector is undefined behaviour.
    ASSERT_EQ(a.paths.size(), 1u);
    EXPECT_EQ(a.paths[0].size(), 5u);
    EXPECT_EQ(a.paths[0][3], Vec3(4.5f, 0));

    ASSERT_EQ(a.waves.size(), 2u);
    // The first wave is given as a range of 10 to 12 balls with counts of special balls, the
    // second as an explicit list. IsListed tells the two forms apart.
    const Wave& random = a.waves[0];
    EXPECT_FALSE(random.IsListed());
    EXPECT_EQ(random.minBalls, 10);
    EXPECT_EQ(random.maxBalls, 12);
    EXPECT_FLOAT_EQ(random.delay, 1.5f);
    EXPECT_EQ(random.numHidden, 1);
    EXPECT_EQ(random.numBlack, 2);
    EXPECT_EQ(random.numGhost, 1);
    EXPECT_EQ(random.numStone, 1);
    // The list is kept as written, double space included. That matters because splitting "1 2  h
    // ni2" yields five tokens, the third of them empty; collapsing the spaces on load would lose
    // it.
    EXPECT_EQ(a.waves[1].ballList, "1 2  h ni2");
}

// Drives one file per fault through the loader. A new rule needs a file in "broken" and a row in
// the table, and the file must be sound in every other respect so that the single line it yields
// is about that rule.
TEST(LevelLoader, NamesFileFieldAndExpectationForEveryKindOfBadData) {
    // `file` is the fixture's name without folder or ".json". `message` is what must follow the
    // full path in the error line, starting at the colon; it may stop early where the rest is not
    // worth pinning down.
    struct Case {
        const char* file;
        const char* message;
    };
    // Indices in messages count from 0, so attacks[2] is the third wave. The overflow rows show
    // two separate stages. 1e400 is above the largest double, about 1.8e308, so the JSON parser
    // itself refuses it and its own text, exception number included, is part of the expected line;
    // a parser with other wording would fail these rows. 1e39 fits a double but not a float, whose
    // limit is about 3.4e38, and is caught by the range check on speed, which names the field.
    const std::vector<Case> cases = {
        {"not_json", ": expected valid JSON ("},
        {"root_list", ": expected a JSON object holding the level's fields"},
        {"speed_text", ": speed: expected a number, got \"fast\""},
        {"missing_attacks", ": attacks: expected a list of waves (required field)"},
        {"missing_paths", ": paths: expected a list of node lists, one per path (required"},
        {"missing_cannon", ": cannonPosition: expected the launcher's point [x, y] (required"},
        {"num_paths_three", ": numPaths: expected an integer from 1 to 2, got 3"},
        {"num_paths_above_lists",
         ": numPaths: expected at most the number of node lists in paths (1), got 2"},
        {"single_node_path", ": paths[0]: expected a list of at least 2 nodes [x, y], got"},
        {"ball_from_zero", ": attacks[1].ballFrom: expected an integer from 1 to 200, got 0"},
        {"ball_from_above_to", ": attacks[2].ballTo: expected an integer >= ballFrom (8), got 5"},
        {"ball_to_fraction", ": attacks[0].ballTo: expected an integer, got 12.5"},
        {"ball_to_missing", ": attacks[0].ballTo: expected an integer (required field)"},
        {"colorball_seven", ": colorball: expected an integer from 1 to 6, got 7"},
        {"ice_without_digit",
         ": attacks[0].listBalls[2]: expected a digit 1-4 after \"i\", got \"i\""},
        {"ice_five_layers",
         ": attacks[0].listBalls[1]: expected a digit 1-4 after \"i\", got \"2i5\""},
        {"unknown_token", ": attacks[0].listBalls[1]: expected a colour 1-6, h, b, g, a, n"},
        {"node_outside", ": paths[0][2]: expected a point inside x -5.68..5.68, y -3.20..3.20"},
        {"cannon_outside", ": cannonPosition: expected a point inside x -5.68..5.68"},
        {"launcher_on_path",
         ": cannonPosition: expected the launcher at least 0.80 from every path; it is 0.30 "
         "from paths[0]"},
        {"curve_outside", ": paths[0]: expected a smoothed path inside the play field"},
        {"unknown_field", ": sped: expected a known field name (speed, numPaths,"},
        {"shooter_type_bad",
         ": shooterType: expected one of Rotate, Up, Down, Left, Right, got \"Sideways\""},
        {"point_one_number", ": paths[0][1]: expected a point [x, y], got [1]"},
        {"item_config_text", ": itemConfig.maxItems: expected an integer, got \"five\""},
        {"hud_no_room",
         ": paths: expected room for the HUD's score clear of every path, hole and the "
         "launcher, got none at any size"},
        // Numbers beyond a double, or beyond what play can take.
        {"speed_overflow",
         ": expected valid JSON ([json.exception.out_of_range.406] number "
         "overflow parsing '1e400')"},
        {"delay_overflow",
         ": expected valid JSON ([json.exception.out_of_range.406] number "
         "overflow parsing '1e400')"},
        {"speed_beyond_float", ": speed: expected a number from 0.05 to 5, got 1e+39"},
        {"ball_from_huge",
         ": attacks[0].ballFrom: expected an integer from 1 to 200, got 2000000000"},
        {"ball_to_int_max",
         ": attacks[0].ballTo: expected an integer from 1 to 200, got 2147483647"},
        // Levels that would load but could not be played.
        {"identical_nodes", ": paths[0]: expected a path at least 2.00 long; it is 0.00"},
        {"node_depth", ": paths[0][1]: expected a depth z from -0.25 to 0.25, got [0,2.5,1e+30]"},
        {"no_waves", ": attacks: expected a list of 1 to 100 waves, got []"},
        {"duplicate_key", ": speed: expected the field once, got it twice"},
        // The gadgets a level may hold.
        {"gadgets_list", ": gadgets: expected an object of gadgets, got [1]"},
        {"gadget_misspelt",
         ": gadgets.clok: expected a known field name (ultimate, countdownBomb, clock, "
         "timeBonuses, rubyBoxes, iceBomb)"},
        {"gadget_ultimate_text", ": gadgets.ultimate: expected true or false, got \"yes\""},
        {"gadget_clock_negative",
         ": gadgets.clock.timed: expected an integer from 0 to 3600, got -5"},
        {"gadget_clock_no_timed", ": gadgets.clock.timed: expected an integer (required field)"},
        {"gadget_win_text", ": gadgets.clock._winOrLose: expected true or false, got 1"},
        {"gadget_bonus_no_clock",
         ": gadgets.timeBonuses: expected a clock for time bonuses, got [{\"at\":[1,0]}]"},
        {"boss_spawner_outside",
         ": boss.spawners[0].at: expected a point inside x -5.68..5.68, y -3.20..3.20, got [-6,0]"},
        {"boss_spawner_negative_interval",
         ": boss.spawners[0].interval: expected a number from 0.25 to 60, got -1"},
        {"boss_popup_on_launcher",
         ": boss.spawners[0].points[1]: expected a point at least 1.25 from the launcher, got "
         "[0,-2]"},
        {"boss_blinker_negative",
         ": boss.blinkingObstacles[0].hidden: expected an integer from 0 to 600, got -2"},
        {"boss_hole_indicator_text", ": boss.holeIndicator: expected true or false, got \"yes\""},
        {"gadget_box_on_launcher",
         ": gadgets.rubyBoxes[0].at: expected a point at least 1.16 from the launcher, got "
         "[0,-2.0]"},
        {"gadget_bomb_outside",
         ": gadgets.countdownBomb.at: expected a point inside x -5.68..5.68, y -3.20..3.20, "
         "got [9,0]"},
        // A start of 0 would go off at once.
        {"gadget_bomb_from_low",
         ": gadgets.countdownBomb.from: expected an integer from 3 to 19, got 2"},
        {"gadget_box_no_at", ": gadgets.rubyBoxes[0].at: expected a point [x, y] (required field)"},
        // A boss's firing routines and the shots they fire.
        {"boss_firing_routine",
         ": boss.bosses[0].firing[0].routine: expected one of plain, mainBarrel, withPopUps"},
        {"boss_firing_class",
         ": boss.bosses[0].firing[0].shot.class: expected one of straight, sprite, laser, speed"},
        {"boss_firing_tag",
         ": boss.bosses[0].firing[0].shot.tag: expected one of Ball, Ball1, BallLaser, "
         "BallThuong, vatcan, Bullet, got \"Rock\""},
        {"boss_firing_negative_distance",
         ": boss.bosses[0].firing[0].distance: expected a number from 0 to 30, got -1"},
        {"boss_firing_negative_gap",
         ": boss.bosses[0].firing[0].burstGaps: expected 3 numbers of seconds, each 0..10"},
        {"boss_firing_no_shot",
         ": boss.bosses[0].firing[0].shot: expected a shot for aimed (required field)"},
        {"boss_firing_seeker_tag",
         ": boss.bosses[0].firing[0].shot.tag: expected the tag Bullet for chainSeeker, got "
         "\"Ball\""},
        {"boss_firing_flood",
         ": boss.bosses[0].firing[0].distance: expected a distance that makes one cycle of "
         "minion last at least 0.5 s, got 0.1"},
        {"boss_firing_speed_needed",
         ": boss.bosses[0].firing[0].shot.speed: expected a speed for homing, since no arms "
         "appearance gives one"},
        {"boss_firing_spawner",
         ": boss.bosses[0].firing[0].routine: expected a sliding spawner with a distance for "
         "withSliders"},
        {"boss_firing_two_lasers",
         ": boss.bosses[0].firing: expected at most one laser routine per boss"},
        {"boss_firing_maxcount",
         ": boss.bosses[0].firing[0].maxcount: expected no maxcount except on laser routines, "
         "got 2"},
        {"gadget_ice_bomb_list",
         ": gadgets.iceBomb: expected an object {at, timeL, timeH, blastRadius}, got [1]"},
        {"gadget_ice_bomb_no_at", ": gadgets.iceBomb.at: expected a point [x, y] (required field)"},
        {"gadget_ice_bomb_no_fuse", ": gadgets.iceBomb.timeH: expected a number (required field)"},
        {"gadget_ice_bomb_zero_fuse",
         ": gadgets.iceBomb.timeH: expected a number from 0.1 to 120, got 0"},
        {"gadget_ice_bomb_late",
         ": gadgets.iceBomb.timeL: expected a number from 0 to 600, got 700"},
        {"gadget_ice_bomb_on_launcher",
         ": gadgets.iceBomb.at: expected a point at least 1.25 from the launcher, got [0,-1.8]"},
        {"gadget_ice_bomb_blast",
         ": gadgets.iceBomb.blastRadius: expected a number from 0.5 to 3, got 5"},
        {"gadget_ice_bomb_misspelt",
         ": gadgets.iceBomb.fuse: expected a known field name (at, timeL, timeH, blastRadius)"},
        // The launcher's grade thresholds.
        {"cannon_levels_empty", ": levelCannon: expected a list of 1 to 3 levels, got []"},
        {"cannon_levels_four", ": levelCannon: expected a list of 1 to 3 levels, got [4,8,12,16]"},
        {"cannon_levels_text", ": levelCannon: expected a list of 1 to 3 levels, got \"8\""},
        {"cannon_levels_zero", ": levelCannon[0]: expected a level from 1 to 100000, got 0"},
        {"cannon_levels_falling", ": levelCannon[1]: expected a level above 10, got 5"},
    };
    for (const auto& c : cases) {
        // The same path object is loaded and later turned into the expected prefix, so the
        // separators in both agree on every platform.
        std::filesystem::path file = kLevels / "broken" / (std::string(c.file) + ".json");
        LevelLoadResult r = LevelLoader::LoadFile(file);
        EXPECT_FALSE(r) << c.file;
        // Ends the whole test at the first file with another number of errors, because the next
        // check reads errors[0]. The EXPECT checks let the loop go on to later files.
        ASSERT_EQ(r.errors.size(), 1u) << Joined(r.errors);
        // rfind with position 0 can match only at the very start, so this is a prefix test: it
        // returns 0 when the line begins with the path and message, and npos even if they occur
        // further on.
        EXPECT_EQ(r.errors[0].rfind(file.string() + c.message, 0), 0u)
            << "got: " << r.errors[0] << "\nwanted: " << c.message;
    }
}

// Hostile texts too large to keep as files: each is refused with one line, never a crash.
TEST(LevelLoader, RefusesHostileTextsWithOneLine) {
    // The three required fields without their outer braces, so that a case can put a hostile field
    // in front of them and close the object itself.
    const std::string good = R"("attacks": [{"ballFrom": 5, "ballTo": 6}],
        "cannonPosition": [0, -2.5], "paths": [[[-5, 2], [5, 2]]])";
    // nested(3) gives "[[[]]]". The cases use depths of 50000 and more against a limit of 64,
    // enough to exhaust the stack of a reader that calls itself once per level without a limit.
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string tokens;
    // 201 tokens, one above the limit of 200. Each is followed by a space, and the expected count
    // of 201 shows that the last space adds no empty token.
    for (int i = 0; i < 201; ++i)
        tokens += "1 ";
    std::string nodes = "[-5, 2]";
    // The first node plus these 1000 makes 1001, one above the limit. The added nodes are
    // identical, yet the count is the one thing that may be reported.
    for (int i = 0; i < 1000; ++i)
        nodes += ", [5, 2]";
    std::string boxes = R"({"at": [3, 0]})";
    // 21 boxes in all, one above the limit of 20. The expected message stops at "got ", which
    // leaves the description of the long list open.
    for (int i = 0; i < 20; ++i)
        boxes += R"(, {"at": [3, 0]})";
    // `text` owns its string because most cases are put together at run time. `name` is used just
    // in failure output, where the text itself would be far too long.
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Several rows also fix the order of the checks. "deep paths" has the key twice, once here and
    // once in `good`, yet the depth line must be the sole one. "too large" is one byte over the
    // limit and all spaces, which is not valid JSON either, so size has to be checked before
    // parsing. "nested duplicate" has ballTo in both waves and twice in the second: repeats count
    // within one object, not across the list.
    const std::vector<Case> cases = {
        {"deep attacks",
         R"({"attacks": )" + nested(100000) +
             R"(, "cannonPosition": [0, -2.5], "paths": [[[-5, 2], [5, 2]]]})",
         ": attacks: expected a value nested at most 64 deep"},
        {"deep speed", R"({"speed": )" + nested(100000) + ", " + good + "}",
         ": speed: expected a value nested at most 64 deep"},
        {"deep paths", R"({"paths": [)" + nested(50000) + "], " + good + "}",
         ": paths: expected a value nested at most 64 deep"},
        {"deep root", nested(100000), ": expected a value nested at most 64 deep"},
        {"nested duplicate",
         R"({"attacks": [{"ballFrom": 5, "ballTo": 6}, {"ballFrom": 5, "ballTo": 6, "ballTo": 7}],
             "cannonPosition": [0, -2.5], "paths": [[[-5, 2], [5, 2]]]})",
         ": attacks[1].ballTo: expected the field once, got it twice"},
        {"too many tokens",
         R"({"attacks": [{"listBalls": ")" + tokens +
             R"("}], "cannonPosition": [0, -2.5], "paths": [[[-5, 2], [5, 2]]]})",
         ": attacks[0].listBalls: expected at most 200 ball tokens, got 201"},
        {"too many nodes",
         R"({"attacks": [{"ballFrom": 5, "ballTo": 6}], "cannonPosition": [0, -2.5],
             "paths": [[)" +
             nodes + "]]}",
         ": paths[0]: expected a list of at most 1000 nodes, got 1001"},
        {"too many ruby boxes",
         R"({"attacks": [{"ballFrom": 5, "ballTo": 6}], "cannonPosition": [0, -2.5],
             "paths": [[[-5, 2], [5, 2]]], "gadgets": {"rubyBoxes": [)" +
             boxes + "]}}",
         ": gadgets.rubyBoxes: expected a list of at most 20 objects {at}, got "},
        {"too large", std::string(LevelLoader::kMaxFileBytes + 1, ' '),
         ": expected a level file of at most 1048576 bytes"},
    };
    for (const Case& c : cases) {
        // The name opens no file; Parse just puts it at the front of its error lines, which is why
        // the check below looks for it there.
        LevelLoadResult r = LevelLoader::Parse(c.text, "hostile.json");
        EXPECT_FALSE(r) << c.name;
        ASSERT_EQ(r.errors.size(), 1u) << c.name << "\n" << Joined(r.errors);
        EXPECT_EQ(r.errors[0].rfind(std::string("hostile.json") + c.message, 0), 0u)
            << c.name << ": got " << r.errors[0];
    }
}

// Number 99 has no file in the folder, so the loader must answer with an ordinary error result, in
// the same form as for bad content.
TEST(LevelLoader, MissingFileIsAnErrorNotACrash) {
    LevelLoadResult r = LevelLoader::Load(99, kLevels / "good");
    EXPECT_FALSE(r);
    ASSERT_EQ(r.errors.size(), 1u);
    // Searches anywhere in the line, unlike the prefix tests above, so the folder in front of the
    // name doesn't matter. It also pins how the number becomes a file name: 99 gives
    // Level_99.json.
    EXPECT_NE(r.errors[0].find("Level_99.json: expected a readable level file"), std::string::npos);
}
