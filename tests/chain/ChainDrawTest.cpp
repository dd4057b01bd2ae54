/*
 * Checks what reaches the draw list for the track, the hole and each kind of ball, and which extra
 * objects a ball carries with it. The tests set up a ChainFixture, then draw once and search the
 * recorded commands by texture name, or step it and inspect the decals in the scene. Nothing
 * compares pixels; names, sizes and positions stand for the picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chain/ChainFixture.h"
#include "chain/balls/BallDecal.h"
#include "chain/balls/BallTemplates.h"
#include "platform/DrawList.h"

namespace {

// Gives the first match, or null if that texture was not drawn. The pointer leads into the list
// and is good only as long as the list is unchanged.
const DrawCommand* SpriteOf(const DrawList& list, const std::string& texture) {
    for (const DrawCommand& c : list.Commands()) {
        if (c.kind == DrawCommand::Kind::Sprite && c.texture.Name() == texture) return &c;
    }
    return nullptr;
}

const std::vector<BallKind> kChainKinds = {BallKind::Red,    BallKind::Yellow, BallKind::Green,
                                           BallKind::Blue,   BallKind::Purple, BallKind::Orange,
                                           BallKind::Pusher, BallKind::Hidden, BallKind::Black,
                                           BallKind::Ghost,  BallKind::Stone,  BallKind::TimeBomb};

}  // namespace

// The background and the track never change during a level, so they are the backdrop, painted
// once; the hole stays with the rest, since the warning glow is drawn between it and the track.
TEST(ChainDraw, PathShowsItsTrackAndTheHole) {
    ChainFixture f(TestLevel());
    f.engine().Draw();
    const DrawList& list = f.engine().LastDrawList();
    const DrawCommand* hole = SpriteOf(list, "hole");
    ASSERT_NE(hole, nullptr);
    Vec3 end = f.path().path().Waypoints().back();
    EXPECT_FLOAT_EQ(hole->position.x, end.x);
    EXPECT_FLOAT_EQ(hole->position.y, end.y);
    size_t lines = 0;
    for (const DrawCommand& c : list.Backdrop().Commands())
        lines += c.kind == DrawCommand::Kind::Line;
    // A path of n waypoints has n - 1 segments and needs at least one line for each; more are
    // allowed.
    EXPECT_GE(lines, f.path().path().Waypoints().size() - 1);
    EXPECT_NE(SpriteOf(list.Backdrop(), "bg_0"), nullptr);
    for (const DrawCommand& c : list.Commands()) {
        EXPECT_NE(c.kind, DrawCommand::Kind::Line) << "the track is drawn every frame";
    }
}

TEST(ChainDraw, EveryKindShowsItsOwnPicture) {
    std::set<std::string> names;
    for (BallKind kind : kChainKinds) {
        std::string name(BallTemplates::Picture(kind).Name());
        EXPECT_FALSE(name.empty()) << static_cast<int>(kind);
        names.insert(name);
    }
    // The set drops duplicates, so equal sizes mean that no two kinds share a picture.
    EXPECT_EQ(names.size(), kChainKinds.size());

    ChainFixture f(TestLevel());
    // Passing true makes each ball a head of its own, so none of them has to wait for a leader.
    for (BallKind kind : kChainKinds)
        f.path().Spawn(true, kind);
    f.engine().Draw();
    for (BallKind kind : kChainKinds) {
        const DrawCommand* c =
            SpriteOf(f.engine().LastDrawList(), std::string(BallTemplates::Picture(kind).Name()));
        ASSERT_NE(c, nullptr) << static_cast<int>(kind);
        EXPECT_FLOAT_EQ(c->size.x, Ball::DIAMETER);
    }
}

TEST(ChainDraw, IceLayersAndShadowsFollowTheBall) {
    ChainFixture f(TestLevel());
    std::vector<Ball*> iced;
    for (int layers = 1; layers <= 4; ++layers) {
        Ball* s = f.path().Spawn(true, BallKind::Yellow);
        s->iceLayer = layers;
        iced.push_back(s);
    }
    Ball* stone = f.path().Spawn(true, BallKind::Stone);
    // The covers and shadows are read only after half a second of steps, when they exist and have
    // followed the moving balls.
    f.Steps(30);
    for (int layers = 1; layers <= 4; ++layers) {
        Ball* s = iced[static_cast<size_t>(layers - 1)];
        ASSERT_TRUE(s->iceCover) << layers;
        auto* decal = s->iceCover->GetComponent<BallDecal>();
        ASSERT_NE(decal, nullptr);
        EXPECT_EQ(decal->texture.Name(), "ice_" + std::to_string(layers));
        // Over the ball: same place, nearer the viewer.
        EXPECT_FLOAT_EQ(s->iceCover->Position().x, s->Position().x);
        // A smaller z is nearer the viewer, so the ice is drawn over its ball.
        EXPECT_LT(s->iceCover->Position().z, s->Position().z);
        ASSERT_TRUE(s->shadow);
        EXPECT_NEAR(s->shadow->Position().x, s->Position().x + 0.07f, 1e-5f);
    }
    EXPECT_FALSE(stone->shadow) << "only colour and joker balls cast a shadow";
    // A removed ball takes its shadow and its ice with it: three of each are left.
    iced[0]->Remove();
    f.Steps(1);
    // Four iced balls have a shadow and an ice cover each, which makes 8 decals; removing one ball
    // takes 2 and leaves 6. The stone adds none, or the count would be higher.
    EXPECT_EQ(f.engine().scene().FindComponents<BallDecal>().size(), 6u);
}
