/*
 * Checks the boss looks against the animations they set up and the pictures painted for them.
 * PicturesOf runs a look's paint job and gathers the results by name, which lets the tests match
 * the texture names of a look with real images. The animation test instead puts a look's lengths
 * on a SkeletonAnimation in a scene and reads them back.
 */
#include "scenes/boss/BossLooks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/ArtProbe.h"
#include "art/BossArt.h"
#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"

namespace {
// The callback writes into the local map by reference, so the painting has to finish before
// DrawLook returns.
ArtProbe::Pictures PicturesOf(const std::string& look) {
    ArtProbe::Pictures out;
    BossArt::DrawLook(look,
                      [&](const std::string& name, Image image) { out[name] = std::move(image); });
    return out;
}
}  // namespace

TEST(BossLooks, EveryLookHasAllTenAnimationsWithTheirLengths) {
    const std::set<std::string> expected = {"golem",       "frost", "voidEye",
                                            "stormBeetle", "mech",  "imp"};
    std::set<std::string> seen;
    for (const RigDefinition& look : BossLooks::All()) {
        seen.insert(look.look);
        // Comparing addresses also catches two looks sharing a name, since Find can return just
        // one of them.
        EXPECT_EQ(BossLooks::Find(look.look), &look);
        EngineFixture f;
        SkeletonAnimation& body = f.scene().CreateObject("Boss").AddComponent<SkeletonAnimation>();
        look.SetDurations(body);
        for (const BossAnimationRow& row : kBossAnimations) {
            EXPECT_GT(look.Duration(row.animation), 0.2f) << look.look << " " << row.name;
            EXPECT_FLOAT_EQ(body.Duration(row.name), look.Duration(row.animation))
                << look.look << " " << row.name;
        }
    }
    // Comparing whole sets fails on a missing look as well as on one added without being listed
    // here.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(BossLooks::Find("dragon"), nullptr);
}

// A look can only show what is painted: every texture it names, with its silhouette, is
// painted by the look's own job, and nothing blank.
TEST(BossLooks, EveryPartIsPaintedWithItsFlashSilhouette) {
    for (const RigDefinition& look : BossLooks::All()) {
        const ArtProbe::Pictures pictures = PicturesOf(look.look);
        ASSERT_FALSE(pictures.empty()) << look.look;
        for (const std::string& name : look.Textures()) {
            auto it = pictures.find(name);
            // Stops the test here, because the iterator is dereferenced next.
            ASSERT_NE(it, pictures.end()) << name;
            EXPECT_GT(ArtProbe::MeanAlpha(it->second), 0.02f) << name << " is blank";
        }
        for (const auto& [name, image] : pictures) {
            // Silhouettes are reached through the picture they belong to; without this skip the
            // loop would ask for a "_flash_flash" picture, and at() would throw.
            if (name.ends_with("_flash")) continue;
            const Image& flash = pictures.at(name + "_flash");
            ASSERT_EQ(flash.pixels.size(), image.pixels.size()) << name;
            // A sample of every 97th pixel keeps the check short: a 64 by 64 picture gets 43
            // comparisons. The size check above makes the shared index valid in both images.
            for (size_t i = 0; i < image.pixels.size(); i += 97) {
                EXPECT_EQ(flash.pixels[i].a, image.pixels[i].a) << name;
                if (flash.pixels[i].a) {
                    EXPECT_EQ(flash.pixels[i].r, 255) << name;
                }
            }
        }
    }
}

// The bosses read apart at a glance: their bodies differ in colour, not only in shape.
TEST(BossLooks, TheBossBodiesDifferInColour) {
    const std::map<std::string, std::string> bodies = {{"golem", "boss_golem_body"},
                                                       {"frost", "boss_frost_body"},
                                                       {"voidEye", "boss_voidEye_body"},
                                                       {"stormBeetle", "boss_stormBeetle_shell"},
                                                       {"imp", "boss_imp_body"}};
    std::map<std::string, float> hue;
    for (const auto& [look, body] : bodies)
        hue[look] = ArtProbe::MeanHue(PicturesOf(look).at(body));
    for (const auto& [a, ha] : hue) {
        for (const auto& [b, hb] : hue) {
            // Takes each pair once and leaves out a look against itself, whose gap would be 0.
            // Five looks give 10 pairs.
            if (a < b) {
                EXPECT_GT(ArtProbe::HueGap(ha, hb), 20.f) << a << " and " << b;
            }
        }
    }
}
