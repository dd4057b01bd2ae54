/*
 * Follows a ball's ice through icing, breaking and thawing. A ball holds a layer count and a
 * handle to a cover object whose decal shows that count, and the tests compare the two after each
 * change so that they cannot drift apart. The game's iceCoversLeft counts balls rather than
 * layers, and is checked beside them.
 */
#include <gtest/gtest.h>

#include "chain/balls/BallDecal.h"
#include "chain/special/SpecialFixture.h"

using namespace kinds;

namespace {

// The picture the ball's cover shows, or none without a cover.
TextureId CoverPicture(const Ball& b) {
    // The cover is reached through a handle that may be empty, so a ball without one gives the
    // default texture instead of a crash.
    const Object* cover = b.iceCover.Get();
    const BallDecal* decal = cover ? cover->GetComponent<BallDecal>() : nullptr;
    return decal ? decal->texture : TextureId{};
}

TextureId IcePicture(int layers) {
    return TextureId::Named("ice_" + std::to_string(layers));
}

// Crack effects on the ball: breaks show one as a child of the ball.
int Cracks(const Ball& b) {
    int n = 0;
    // Counts every live child without looking at what it is, so a ball that gained other children
    // would be miscounted.
    for (const Object* child : b.object().Children())
        if (!child->IsDestroyed()) ++n;
    return n;
}

}  // namespace

TEST(Ice, BreaksOneLayerAtATimeAndCountsTheBallOnceWhenTheLastGoes) {
    SpecialFixture f;
    auto chain = f.Lay({R, G, B, P}, 6);
    Ball& ball = *chain[1];
    SpecialFixture::Ice(ball, 3);
    EXPECT_EQ(CoverPicture(ball), IcePicture(3));
    // Set after the icing, so the count starts from a known 10; three breaks must leave it at 10,
    // 10 and 9.
    f.state().iceCoversLeft = 10;
    for (int left : {2, 1}) {
        ball.BreakIce();
        EXPECT_EQ(ball.iceLayer, left);
        EXPECT_EQ(CoverPicture(ball), IcePicture(left));
        EXPECT_EQ(f.state().iceCoversLeft, 10);
    }
    ball.BreakIce();
    EXPECT_EQ(ball.iceLayer, 0);
    EXPECT_FALSE(ball.iceCover);
    EXPECT_EQ(f.state().iceCoversLeft, 9);
    // No time passes between the three breaks, so all their cracks are still there together.
    EXPECT_EQ(Cracks(ball), 3);
    // The cracks last a second.
    f.RunFor(1.1f);
    EXPECT_EQ(Cracks(ball), 0);
}

TEST(Ice, ThawingRemovesEveryLayerAtOnceWithoutCountingAsBroken) {
    SpecialFixture f;
    auto chain = f.Lay({R, G, B, P}, 6);
    SpecialFixture::Ice(*chain[1], 3);
    f.state().iceCoversLeft = 10;
    f.Touch(*chain[1], "xoabang");
    EXPECT_EQ(chain[1]->iceLayer, 0);
    EXPECT_FALSE(chain[1]->iceCover);
    // Thawing frees the ball, but the player has not broken the ice, so the count stays.
    EXPECT_EQ(f.state().iceCoversLeft, 10);
}

TEST(Ice, IcingContactsAddALayerUpToFourThenChangeNothing) {
    for (const char* tag : {"Bullet", "thunder"}) {
        SpecialFixture f;
        auto chain = f.Lay({R, G, B, P}, 6);
        Ball& ball = *chain[1];
        for (int layers = 1; layers <= IceLayers::kMaxLayers; ++layers) {
            f.Touch(ball, tag);
            EXPECT_EQ(ball.iceLayer, layers) << tag;
            EXPECT_EQ(CoverPicture(ball), IcePicture(layers)) << tag;
        }
        // A fifth hit, with a ball in the air: no layer, no burst, and the flight goes on.
        Ball* inFlight = f.Shoot(Y, *chain[0], {0, 2, 0});
        f.Steps(1);
        // Counted with the shot already in the air, so any extra object after the touch would come
        // from the contact itself.
        const size_t objects = f.ObjectCount();
        f.Touch(ball, tag);
        f.Steps(1);
        EXPECT_EQ(ball.iceLayer, 4) << tag;
        EXPECT_EQ(f.ObjectCount(), objects) << tag;
        EXPECT_FALSE(f.play().IsCalm()) << tag;
        EXPECT_EQ(inFlight->status, Ball::Status::Flying) << tag;
    }
}

TEST(Ice, IcingContactsPassOverGhostsStonesAndAPushersCover) {
    SpecialFixture f;
    auto chain = f.Lay({Gh, S, G, P}, 6);
    for (Ball* b : chain)
        f.Touch(*b, "Bullet");
    EXPECT_EQ(chain[0]->iceLayer, 0);
    EXPECT_EQ(chain[1]->iceLayer, 0);
    EXPECT_EQ(chain[2]->iceLayer, 1);
    // The pusher counts the layer but shows no cover, having no per-frame step to carry one.
    EXPECT_EQ(chain[3]->iceLayer, 1);
    EXPECT_FALSE(chain[3]->iceCover);
}

TEST(Ice, ACoverFollowsItsBallInFrontOfIt) {
    SpecialFixture f;
    auto chain = f.Lay({R, G, B, P}, 4, 0.5f);
    f.Touch(*chain[1], "Bullet");
    // The chain rolls on for 30 frames, so a cover left where it was made would no longer be over
    // its ball.
    f.Steps(30);
    const Object* cover = chain[1]->iceCover.Get();
    ASSERT_NE(cover, nullptr);
    Vec3 ball = chain[1]->Position();
    EXPECT_NEAR(cover->Position().x, ball.x, 1e-4f);
    EXPECT_NEAR(cover->Position().y, ball.y, 1e-4f);
    EXPECT_LT(cover->Position().z, ball.z);
}

TEST(Ice, ABallIcedBeforeItsFirstFrameGetsOneCover) {
    SpecialFixture f;
    auto chain = f.Lay({R, G, P}, 6);
    Ball* late = f.path().Spawn(false, B);
    f.Touch(*late, "Bullet");
    f.Steps(2);
    int covers = 0;
    // Searches the whole scene, because a second cover that the ball holds no handle to would not
    // show through CoverPicture.
    for (BallDecal* d : f.engine().scene().FindComponents<BallDecal>())
        if (d->texture == IcePicture(1)) ++covers;
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(CoverPicture(*late), IcePicture(1));
}
