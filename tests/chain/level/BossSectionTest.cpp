/*
 * Feeds LevelLoader::Parse small level texts and checks what it makes of their boss section: the
 * typed values on success, the exact field path and expectation on failure. WithBoss wraps a boss
 * text in an otherwise sound level, and Moving wraps a motion text in an otherwise sound boss, so
 * a case varies only the part under test. The reading tests look into the loaded definition, while
 * the two table tests run one bad text per row and search the joined errors for a fragment. The
 * helpers' coordinates matter: the rows about launcher, hole and waypoint distances are worked out
 * against them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/level/LevelLoader.h"

namespace {

// A sound one-path level along the top and the right, the launcher below; `boss` is the
// text of its boss section.
LevelLoadResult WithBoss(const std::string& boss) {
    // The boss text is pasted in as raw JSON, so a caller may also pass something that is no
    // object, such as []. The file name given last is what the expected messages start with.
    // Distances in the tables are measured from the launcher at [0, -2.3] and from the path's last
    // node, [3, -1.5], which is its hole.
    return LevelLoader::Parse(
        R"({"attacks": [{"ballFrom": 5, "ballTo": 6}], "cannonPosition": [0, -2.3],
            "paths": [[[-5, 2.5], [0, 2.5], [4.5, 2.5], [4.5, 0], [3, -1.5]]],
            "boss": )" +
            boss + "}",
        "Level_9.json");
}

// Every error gets its own line, so one search over the result finds a fragment in whichever error
// holds it, and a failing test prints them all.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

// One boss that is sound on its own, with a fight for a single boss. Two copies therefore fail on
// the count, while three copies pass the count and fail on the kind of fight.
const std::string kGolem = R"({"fight": "contact", "lives": 10, "look": "golem", "at": [0, 0.5]})";

}  // namespace

// Covers the two list lengths the section accepts, one boss and three, and a level without the
// section.
TEST(BossSection, ReadsOneBossAndASequenceOfThree) {
    LevelLoadResult one = WithBoss(R"({"bosses": [{"fight": "thunder", "lives": 4,
        "look": "stormBeetle", "at": [-1, 0.5], "radius": 0.9,
        "appearance": {"kind": "rubyGated", "timeL": 2, "timeHide": 30}}],
        "thunderPickups": [{"at": [-3, -1], "respawn": 5}]})");
    // A result is tested as a bool before its definition is touched; the fatal form ends the test
    // here, so the lines below never read a definition that did not load.
    ASSERT_TRUE(one) << Joined(one.errors);
    ASSERT_TRUE(one.definition->boss);
    // A reference into the result, so it is good only as long as `one` lives, which is to the end
    // of the test.
    const BossSection& s = *one.definition->boss;
    // Fatal because the next lines index element 0.
    ASSERT_EQ(s.bosses.size(), 1u);
    EXPECT_EQ(s.bosses[0].fight, BossFightKind::Thunder);
    EXPECT_EQ(s.bosses[0].lives, 4);
    EXPECT_FLOAT_EQ(s.bosses[0].radius, 0.9f);
    // The appearance is optional and must be present before its fields are read through the arrow.
    ASSERT_TRUE(s.bosses[0].appearance);
    EXPECT_EQ(s.bosses[0].appearance->kind, BossAppearanceKind::RubyGated);
    EXPECT_FLOAT_EQ(s.bosses[0].appearance->timeHide, 30);
    ASSERT_EQ(s.thunderPickups.size(), 1u);
    EXPECT_FLOAT_EQ(s.thunderPickups[0].respawn, 5);
    // A list of one boss is no sequence, even though it is written as a list.
    EXPECT_FALSE(s.IsSequence());

    // All three bosses use sequence fights, which a list of three requires; the kinds may differ
    // from boss to boss, as the middle one shows.
    LevelLoadResult three = WithBoss(R"({"bosses": [
        {"fight": "sequenceContact", "lives": 3, "look": "golem", "at": [-2, 0.5]},
        {"fight": "sequenceBlackGroups", "lives": 2, "look": "voidEye", "at": [2, 0.5]},
        {"fight": "sequenceContact", "lives": 5, "look": "mech", "at": [0, 0.8]}]})");
    ASSERT_TRUE(three) << Joined(three.errors);
    EXPECT_TRUE(three.definition->boss->IsSequence());

    // Leaving the section out is no error: the level loads and its boss stays empty, which is how
    // a level without a boss is told apart.
    LevelLoadResult none = LevelLoader::Parse(
        R"({"attacks": [{"ballFrom": 5, "ballTo": 6}], "cannonPosition": [0, -2.5],
            "paths": [[[-5, 2], [5, 2]]]})",
        "plain.json");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none.definition->boss);
}

// The two routines use different shot fields. The burst takes lists of three gaps and three shots
// that are matched by position, while the volley names its left, right and laser shot one by one.
TEST(BossSection, ReadsFiringRoutinesWithTheirShots) {
    LevelLoadResult r = WithBoss(R"({"bosses": [{"fight": "contact", "lives": 4, "look": "mech",
        "at": [0, 0.5], "appearance": {"kind": "arms", "timeL": 0, "speed": 3},
        "firing": [
          {"routine": "burst", "gun": [0.5, -0.2], "distance": 1.5, "burstGaps": [0.2, 0.3, 0.4],
           "burstShots": [{"class": "curveRight", "tag": "Ball"}, {"class": "homing", "tag": "BallThuong"},
                          {"class": "swerveLeft", "tag": "Ball", "dampingStart": 4}]},
          {"routine": "laserTopVolley", "distance": 1, "maxcount": 2,
           "leftShot": {"class": "speed", "tag": "Ball1", "speed": 6},
           "rightShot": {"class": "chainSeeker", "tag": "Bullet"},
           "laserShot": {"class": "laser", "tag": "BallLaser"}}]}]})");
    ASSERT_TRUE(r) << Joined(r.errors);
    const std::vector<FiringSpec>& f = r.definition->boss->bosses[0].firing;
    // The routines keep the order of the text, so the burst is element 0 and the volley element 1.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].kind, FiringKind::Burst);
    EXPECT_FLOAT_EQ(f[0].gun.x, 0.5f);
    // The last of the three gaps, so a reader that filled only the first ones would be caught.
    EXPECT_FLOAT_EQ(f[0].burstGaps[2], 0.4f);
    ASSERT_EQ(f[0].burstShots.size(), 3u);
    EXPECT_EQ(f[0].burstShots[1].kind, ShotClass::Homing);
    EXPECT_EQ(f[0].burstShots[1].tag, "BallThuong");
    // Curves and homing shots fly at the arms' speed, which the boss brings when it comes on.
    EXPECT_FLOAT_EQ(f[0].burstShots[0].speed, 0);
    // Only the third shot gives a damping start; reading it at index 2 shows that a shot's extra
    // field stays with that shot.
    EXPECT_FLOAT_EQ(f[0].burstShots[2].dampingStart, 4);
    EXPECT_EQ(f[1].kind, FiringKind::LaserTopVolley);
    EXPECT_EQ(f[1].maxcount, 2);
    // The three shots are optional fields, so their presence is asserted together before the
    // arrows below use them.
    ASSERT_TRUE(f[1].leftShot && f[1].rightShot && f[1].laserShot);
    EXPECT_FLOAT_EQ(f[1].leftShot->speed, 6);
    EXPECT_EQ(f[1].rightShot->kind, ShotClass::ChainSeeker);
}

// The rows start from a sound boss and spoil it, so the message can be tied to one field. The
// places are picked by distance: [0, -1.5] is 0.8 from the launcher where 1.55 is needed, [3,
// -1.2] is 0.3 from the hole, and the pickup at [0, -2] is 0.3 from the launcher where 1.15 is
// needed. List indices in a path count from 0, but the sequence message speaks of bosses 2 and 3,
// so the second boss shows up as bosses[1].
TEST(BossSection, NamesTheFieldAndWhatWasExpectedForEveryBadValue) {
    const struct {
        // Text of the whole boss section, handed to WithBoss as it stands.
        std::string boss;
        // A fragment that must occur in the errors, not a full line. It may leave out the file
        // name in front or stop before the end, as the row for an unknown field does after
        // "radius", so new names later in that list do not break it.
        std::string message;
    } cases[] = {
        {"[]", "Level_9.json: boss: expected an object with the level's bosses, got []"},
        {"{}", "Level_9.json: boss.bosses: expected a list of 1 or 3 bosses (required field)"},
        {R"({"bosses": [)" + kGolem + "," + kGolem + "]}",
         "boss.bosses: expected a list of 1 boss, or 3 for a sequence"},
        {R"({"bosses": [)" + kGolem + "," + kGolem + "," + kGolem + "]}",
         "boss.bosses[0].fight: expected a sequence fight"},
        {R"({"bosses": [{"fight": "sequenceContact", "lives": 3, "look": "golem", "at": [0, 0.5]}]})",
         "boss.bosses[0].fight: expected a single fight for one boss"},
        {R"({"bosses": [{"fight": "punch", "lives": 3, "look": "golem", "at": [0, 0.5]}]})",
         "boss.bosses[0].fight: expected one of contact, thunder, sequenceContact, blackGroups, "
         "brokenIce, sequenceBlackGroups, got \"punch\""},
        {R"({"bosses": [{"fight": "contact", "lives": 0, "look": "golem", "at": [0, 0.5]}]})",
         "boss.bosses[0].lives: expected an integer from 1 to 999, got 0"},
        {R"({"bosses": [{"fight": "contact", "look": "golem", "at": [0, 0.5]}]})",
         "boss.bosses[0].lives: expected an integer (required field)"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "imp", "at": [0, 0.5]}]})",
         "boss.bosses[0].look: expected one of golem, frost, voidEye, stormBeetle, mech, got "
         "\"imp\""},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [9, 0.5]}]})",
         "boss.bosses[0].at: expected a point inside x -5.68..5.68, y -3.20..3.20, got [9,0.5]"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, -1.5]}]})",
         "boss.bosses[0].at: expected a point at least 1.55 from the launcher, got [0,-1.5]"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [3, -1.2]}]})",
         "boss.bosses[0].at: expected a point off the holes; it covers the hole of path 0"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem"}]})",
         "boss.bosses[0].at: expected the body's point [x, y] (required field)"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, 0.5], "radius": 3}]})",
         "boss.bosses[0].radius: expected a number from 0.3 to 1.5, got 3"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, 0.5], "live": 2}]})",
         "boss.bosses[0].live: expected a known field name (fight, lives, look, at, radius"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, 0.5],
             "appearance": {"kind": "rubyGated", "timeL": 1}}]})",
         "boss.bosses[0].appearance.timeHide: expected a number (required field)"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, 0.5],
             "appearance": {"kind": "arms", "speed": 0}}]})",
         "boss.bosses[0].appearance.speed: expected a speed above 0, got 0"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, 0.5],
             "appearance": {"kind": "delayed", "timeL": 700}}]})",
         "boss.bosses[0].appearance.timeL: expected a number from 0 to 600, got 700"},
        {R"({"bosses": [{"fight": "contact", "lives": 2, "look": "golem", "at": [0, 0.5],
             "appearance": {"kind": "delayed", "speed": 2}}]})",
         "boss.bosses[0].appearance.speed: expected no speed except on arms, got 2"},
        {R"({"bosses": [
             {"fight": "sequenceContact", "lives": 3, "look": "golem", "at": [-2, 0.5]},
             {"fight": "sequenceContact", "lives": 3, "look": "golem", "at": [2, 0.5],
              "appearance": {"kind": "delayed", "timeL": 1}},
             {"fight": "sequenceContact", "lives": 3, "look": "golem", "at": [0, 0.8]}]})",
         "boss.bosses[1].appearance: expected no appearance on bosses 2 and 3 of a sequence"},
        {R"({"bosses": [{"fight": "thunder", "lives": 2, "look": "stormBeetle", "at": [0, 0.5]}]})",
         "boss.thunderPickups: expected at least one thunder pickup for a thunder fight"},
        {R"({"bosses": [)" + kGolem + R"(], "thunderPickups": [{"at": [0, -2], "respawn": 0}]})",
         "boss.thunderPickups[0].respawn: expected a number from 1 to 60, got 0"},
        {R"({"bosses": [)" + kGolem + R"(], "thunderPickups": [{"at": [0, -2]}]})",
         "boss.thunderPickups[0].at: expected a point at least 1.15 from the launcher, got [0,-2]"},
    };
    for (const auto& c : cases) {
        // Each row is parsed afresh, so an error from one row cannot satisfy the next.
        LevelLoadResult r = WithBoss(c.boss);
        // Non-fatal checks let the remaining rows run after one fails; the boss text is printed
        // because the loop gives no other clue to the row.
        EXPECT_FALSE(r) << c.boss;
        // A search rather than an equality check, so further errors in the same text do no harm.
        // The pickup row with respawn 0, for one, also lies only 0.3 from the launcher.
        EXPECT_NE(Joined(r.errors).find(c.message), std::string::npos)
            << "wanted: " << c.message << "\ngot: " << Joined(r.errors);
    }
}

namespace {
// A golem at [0, 0.5] with the given motion.
std::string Moving(const std::string& motion) {
    // The boss stands at [0, 0.5], so a sound motion needs that point among its waypoints. The
    // motion goes in as raw JSON, and the closing text ends the boss, the list and the section in
    // that order.
    return R"({"bosses": [{"fight": "contact", "lives": 5, "look": "golem", "at": [0, 0.5],
        "motion": )" +
           motion + "}]}";
}
}  // namespace

// A boss's place and its motion's start fill in for each other: the patrol gives only the place,
// the dropper only the start.
TEST(BossSection, ReadsEachMotionAndTakesTheStartForAMissingAt) {
    LevelLoadResult patrol = WithBoss(
        Moving(R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5], [-3, 1]], "speed": 1.5})"));
    ASSERT_TRUE(patrol) << Joined(patrol.errors);
    // Refers into the loaded patrol and reads the motion through an optional, so the success check
    // above has to come first.
    const BossMotionSpec& m = *patrol.definition->boss->bosses[0].motion;
    EXPECT_EQ(m.kind, BossMotionKind::Patrol);
    EXPECT_EQ(m.waypoints.size(), 3u);
    EXPECT_FLOAT_EQ(m.speed, 1.5f);
    // The motion text has no start; the boss's own place, [0, 0.5], is taken, which is also
    // waypoint 0.
    EXPECT_FLOAT_EQ(m.start.x, 0);

    // This boss has no place of its own. Its start [2, 1] is the second waypoint, so taking the
    // first one by mistake would give x -2 instead of 2.
    LevelLoadResult dropper = WithBoss(R"({"bosses": [{"fight": "contact", "lives": 5,
        "look": "frost", "spin": true, "motion": {"kind": "dropper", "waypoints": [[-2, 1], [2, 1]],
        "start": [2, 1], "restAfterShot": 2, "shot": {"class": "chainSeeker", "tag": "Bullet"}}}], "markers": [{"at": [1, 1], "isTarget": true,
        "number": 3}]})");
    ASSERT_TRUE(dropper) << Joined(dropper.errors);
    const BossSpec& frost = dropper.definition->boss->bosses[0];
    EXPECT_FLOAT_EQ(frost.at.x, 2) << "placed at its start";
    // The dropper's text names no speed; the loader fills in the fixed one.
    EXPECT_FLOAT_EQ(frost.motion->speed, BossMotionSpec::kDropperSpeed);
    EXPECT_TRUE(frost.spin);
    // Markers belong to the section, beside the list of bosses, not to a single boss.
    ASSERT_EQ(dropper.definition->boss->markers.size(), 1u);
    EXPECT_EQ(dropper.definition->boss->markers[0].number, 3);

    // The aimed variant takes a rest along with its shots per visit, whereas the table below shows
    // the classic variant refusing one. A transform motion takes no speed.
    LevelLoadResult transform = WithBoss(Moving(
        R"({"kind": "transform", "variant": "aimed", "waypoints": [[0, 0.5], [3, 0.5]],
            "shotsPerVisit": 3, "rest": 1.5, "shot": {"class": "straight", "tag": "Ball"}})"));
    ASSERT_TRUE(transform) << Joined(transform.errors);
    EXPECT_EQ(transform.definition->boss->bosses[0].motion->variant, TransformVariant::Aimed);
    EXPECT_EQ(transform.definition->boss->bosses[0].motion->shotsPerVisit, 3);
}

// Many of these rules depend on the kind of motion, so the same field is required in one row and
// refused in another: a patrol must have a speed but no shot, a shooter must have both. Some rows
// turn on distance. Waypoints [0, 0.5] and [0.1, 0.5] are 0.1 apart where 0.2 is needed, and [0.5,
// -2] is about 0.58 from the launcher. The way from [-4, -2.3] to [4, -2.3] has ends 4 away from
// the launcher yet runs straight through it.
TEST(BossSection, NamesTheMotionFieldAndWhatWasExpected) {
    const struct {
        // Text of the motion alone; Moving puts it on a golem at [0, 0.5]. That place explains the
        // first two rows: a missing start becomes [0, 0.5], which is not among that row's
        // waypoints, and a start of [3, 0.5] is a waypoint but disagrees with the place.
        std::string motion;
        // Fragment to find in the errors. A speed of 0 and a speed of 11 give different messages:
        // 0 lies within the allowed numbers 0 to 10 and fails the later demand for movement, 11
        // fails the range itself.
        std::string message;
    } cases[] = {
        {R"({"kind": "patrol", "waypoints": [[3, 0.5], [-3, 0.5]], "speed": 1})",
         "boss.bosses[0].motion.start: expected a start on one of the waypoints, got [0,0.5]"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5]], "start": [3, 0.5], "speed": 1})",
         "boss.bosses[0].motion.start: expected the boss's at, [0, 0.5], got [3,0.5]"},
        {R"({"kind": "shooter", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 0, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.speed: expected a speed above 0, got 0"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5]]})",
         "boss.bosses[0].motion.speed: expected a number"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 11})",
         "boss.bosses[0].motion.speed: expected a number from 0 to 10, got 11"},
        {R"({"kind": "walk", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 1})",
         "boss.bosses[0].motion.kind: expected one of patrol, laserPatrol, shooter, dropper, "
         "frontDropper, transform, got \"walk\""},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5]], "speed": 1})",
         "boss.bosses[0].motion.waypoints: expected a list of 2 or 3 points, got [[0,0.5]]"},
        {R"({"kind": "dropper", "waypoints": [[0, 0.5], [3, 0.5], [-3, 0.5]], "restAfterShot": 1, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.waypoints: expected a list of exactly 2 points"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [0.1, 0.5]], "speed": 1})",
         "boss.bosses[0].motion.waypoints[1]: expected a point at least 0.2 from waypoint 0"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [7, 0.5]], "speed": 1})",
         "boss.bosses[0].motion.waypoints[1]: expected a point inside x -5.68..5.68"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [0.5, -2]], "speed": 1})",
         "boss.bosses[0].motion.waypoints[1]: expected a point at least 1.55 from the launcher"},
        // Both ends clear, but the way between them passes over the launcher.
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [-4, -2.3], [4, -2.3]], "speed": 1})",
         "boss.bosses[0].motion.waypoints: expected a way from waypoint 1 to 2 at least 1.55 "
         "from the launcher"},
        {R"({"kind": "dropper", "waypoints": [[0, 0.5], [3, 0.5]], "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.restAfterShot: expected a number"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 1, "rest": 2})",
         "boss.bosses[0].motion.rest: expected no rest on a patrol motion, got 2"},
        {R"({"kind": "transform", "variant": "classic", "waypoints": [[0, 0.5], [3, 0.5]],
             "shotsPerVisit": 2, "rest": 2, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.rest: expected no rest on a classic transform motion, got 2"},
        {R"({"kind": "transform", "variant": "classic", "waypoints": [[0, 0.5], [3, 0.5], [-3, 1]],
             "shotsPerVisit": 2, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.waypoints: expected a list of exactly 2 points"},
        {R"({"kind": "transform", "variant": "aimed", "waypoints": [[0, 0.5], [3, 0.5]],
             "shotsPerVisit": 0, "rest": 1, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.shotsPerVisit: expected an integer from 1 to 20, got 0"},
        {R"({"kind": "transform", "variant": "sequenceAimed", "waypoints": [[0, 0.5], [3, 0.5]],
             "shotsPerVisit": 2, "rest": 1, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.variant: expected sequenceAimed only on a boss of a sequence"},
        {R"({"kind": "transform", "variant": "aimed", "waypoints": [[0, 0.5], [3, 0.5]],
             "shotsPerVisit": 2, "rest": 1, "speed": 1, "shot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.speed: expected no speed on a transform motion, got 1"},
        {R"({"kind": "shooter", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 1})",
         "boss.bosses[0].motion.shot: expected the shot it fires (required field)"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 1, "shot": {}})",
         "boss.bosses[0].motion.shot: expected no shot on a patrol motion, got {}"},
        {R"({"kind": "transform", "variant": "twoSided", "waypoints": [[0, 0.5], [3, 0.5]],
             "shotsPerVisit": 2, "rest": 1, "leftShot": {"class": "straight", "tag": "Ball"}})",
         "boss.bosses[0].motion.rightShot: expected the shot it fires (required field)"},
        {R"({"kind": "patrol", "waypoints": [[0, 0.5], [3, 0.5]], "speed": 1, "sped": 1})",
         "boss.bosses[0].motion.sped: expected a known field name"},
    };
    for (const auto& c : cases) {
        // Goes through both wrappers, motion into boss and boss into level, so the path in the
        // message has to name every step down to the field.
        LevelLoadResult r = WithBoss(Moving(c.motion));
        EXPECT_FALSE(r) << c.motion;
        EXPECT_NE(Joined(r.errors).find(c.message), std::string::npos)
            << "wanted: " << c.message << "\ngot: " << Joined(r.errors);
    }
}
