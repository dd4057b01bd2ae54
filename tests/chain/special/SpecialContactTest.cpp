#include <gtest/gtest.h>

#include <algorithm>

#include "chain/special/SpecialFixture.h"

using namespace kinds;

namespace {

constexpr BallKind Bomb = BallKind::Bomb, Fire = BallKind::Fire, Ult = BallKind::Ultimate,
                   Col = BallKind::ColourChanger, Laser = BallKind::Laser, Arrow = BallKind::Arrow,
                   Thunder = BallKind::Thunder;
// What a colour ball turns balls into here: a colour the laid rows do not use.
constexpr BallKind kRecolour = BallKind::Orange;

enum class Target { Plain, Iced, Ghost, TimeBomb, Pusher, Stone };

struct Case {
    BallKind fired;
    Target target;
    int removed;     // chain balls gone
    bool fliesOn;    // the fired ball is still in the air
    int recoloured;  // balls that took the colour ball's colour
    int iceLeft;     // on the touched ball, when it stays; -1 when it goes
};

const char* Name(Target t) {
    static const char* names[] = {"plain", "iced", "ghost", "time bomb", "pusher", "stone"};
    return names[static_cast<int>(t)];
}

}  // namespace

// Row (hole first): G Y B [target] R Y B P, the target at index 3; the pusher row is G Y B P
// with the pusher touched. The plain and iced targets are G, so a G at the front adjoins a
// bomb's range and shares a fire ball's sweep. Iced targets start with two layers, one of
// which every touch breaks.
TEST(SpecialContact, EachFiredSpecialKindAgainstEachKindOfChainBall) {
    const Case cases[] = {
        // A bomb's run of five takes the G adjoining it; ghost and stone are left out of it, so
        // only the part in front of them goes.
        {Bomb, Target::Plain, 6, false, 0, -1},
        {Bomb, Target::Iced, 5, false, 0, 0},
        {Bomb, Target::Ghost, 2, false, 0, 0},
        {Bomb, Target::TimeBomb, 5, false, 0, -1},
        {Bomb, Target::Pusher, 0, true, 0, 0},
        {Bomb, Target::Stone, 2, false, 0, 0},
        // Fire sweeps the touched kind through the segment; ice only cracks.
        {Fire, Target::Plain, 2, false, 0, -1},
        {Fire, Target::Iced, 1, false, 0, 0},
        {Fire, Target::Ghost, 1, false, 0, -1},
        {Fire, Target::TimeBomb, 1, false, 0, -1},
        {Fire, Target::Pusher, 0, true, 0, 0},
        {Fire, Target::Stone, 1, false, 0, -1},
        // The ultimate takes three and flies on; a ghost takes it with it.
        {Ult, Target::Plain, 3, true, 0, -1},
        {Ult, Target::Iced, 3, true, 0, -1},
        {Ult, Target::Ghost, 1, false, 0, -1},
        {Ult, Target::TimeBomb, 3, true, 0, -1},
        {Ult, Target::Pusher, 0, true, 0, 0},
        {Ult, Target::Stone, 3, true, 0, -1},
        // Colour balls recolour five, skipping stones, and explode nothing yet.
        {Col, Target::Plain, 0, false, 5, 0},
        {Col, Target::Iced, 0, false, 5, 1},
        {Col, Target::Ghost, 1, false, 0, -1},
        {Col, Target::TimeBomb, 1, false, 0, -1},
        {Col, Target::Pusher, 0, true, 0, 0},
        {Col, Target::Stone, 0, false, 4, 0},
        // Laser and arrow take the touched ball and fly on, but a time bomb stops them.
        {Laser, Target::Plain, 1, true, 0, -1},
        {Laser, Target::Iced, 1, true, 0, -1},
        {Laser, Target::Ghost, 1, false, 0, -1},
        {Laser, Target::TimeBomb, 1, false, 0, -1},
        {Laser, Target::Pusher, 0, true, 0, 0},
        {Laser, Target::Stone, 1, true, 0, -1},
        {Arrow, Target::Plain, 1, true, 0, -1},
        {Arrow, Target::Iced, 1, true, 0, -1},
        {Arrow, Target::Ghost, 1, false, 0, -1},
        {Arrow, Target::TimeBomb, 1, false, 0, -1},
        {Arrow, Target::Pusher, 0, true, 0, 0},
        {Arrow, Target::Stone, 1, true, 0, -1},
        // Thunder passes through, cracking ice, except that a ghost takes it.
        {Thunder, Target::Plain, 0, true, 0, 0},
        {Thunder, Target::Iced, 0, true, 0, 1},
        {Thunder, Target::Ghost, 1, false, 0, -1},
        {Thunder, Target::TimeBomb, 0, true, 0, 0},
        {Thunder, Target::Pusher, 0, true, 0, 0},
        {Thunder, Target::Stone, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(static_cast<int>(c.fired)) + " on " + Name(c.target);
        SpecialFixture f;
        BallKind targetKind = G;
        if (c.target == Target::Ghost) targetKind = Gh;
        if (c.target == Target::TimeBomb) targetKind = T;
        if (c.target == Target::Stone) targetKind = S;
        std::vector<BallKind> row = {G, Y, B, targetKind, R, Y, B, P};
        if (c.target == Target::Pusher) row = {G, Y, B, P};
        auto chain = f.Lay(row, 6);
        Ball& touched = *chain[3];
        if (c.target == Target::Iced) SpecialFixture::Ice(touched, 2);
        // Read through handles: a ball that went is removed at the end of the step.
        Ref<Ball> target = &touched;

        Ref<Ball> shot = f.Fire(c.fired, touched, kRecolour);
        f.Steps(2);

        EXPECT_EQ(row.size() - f.Balls().size(), static_cast<size_t>(c.removed)) << what;
        EXPECT_EQ(shot && shot->status == Ball::Status::Flying, c.fliesOn) << what;
        auto kindsNow = f.Kinds();
        EXPECT_EQ(std::count(kindsNow.begin(), kindsNow.end(), kRecolour), c.recoloured) << what;
        // Exploding balls shrink away for a moment before they are removed.
        const bool stays = target && target->status == Ball::Status::Moving;
        EXPECT_EQ(stays, c.iceLeft >= 0) << what;
        if (stays) {
            EXPECT_EQ(target->iceLayer, c.iceLeft) << what;
        }
    }
}
