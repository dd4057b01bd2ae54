/*
 * Runs ArtLibrary::DrawAll once with a sink that checks each picture as it arrives, notes its name
 * and passes it to a renderer that records only sizes. Afterwards the noted names are compared
 * with the ones the game asks for, and some recorded sizes with those the layouts need. Extra
 * pictures pass; a missing or repeated name fails.
 */
#include "art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <set>

#include "art/ArtProbe.h"
#include "platform/Render.h"

namespace {
// Records what the library hands to a renderer.
class RecordingRender : public Render {
public:
    // Keyed by name, so a second texture of the same name replaces the first without a trace.
    // Repeats are therefore looked for in the test's own list of deliveries, not here.
    void AddTexture(TextureId id, const Image& image) override {
        sizes[std::string(id.Name())] = {image.width, image.height};
    }
    void RemoveTexture(TextureId id) override { sizes.erase(std::string(id.Name())); }
    void Present(const DrawList&, const Camera&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    float MeasureText(std::string_view, float) override { return 0; }
    int OutputWidth() const override { return 1136; }
    int OutputHeight() const override { return 640; }
    std::map<std::string, std::pair<int, int>> sizes;
};

// Both ends are included: "ice_" from 1 to 4 gives four names, ice_1 to ice_4. The list is empty
// when from is greater than to.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

// Every texture the game's templates and screens ask for by name.
std::vector<std::string> ExpectedNames() {
    // Kept by hand, so a texture newly used by a screen is checked only once its name is added
    // here.
    std::vector<std::string> names = {"ball_pusher",
                                      "ball_multicolor",
                                      "ball_bomb",
                                      "ball_fire",
                                      "ball_ultimate",
                                      "ball_laser",
                                      "ball_arrow",
                                      "ball_thunder",
                                      "ball_hidden",
                                      "ball_black",
                                      "ball_ghost",
                                      "ball_bombtime",
                                      "ball_stone",
                                      "ball_trace",
                                      "ice_crack",
                                      "shadow",
                                      "hole",
                                      "launcher",
                                      "track_dot",
                                      "particle",
                                      "star",
                                      "star_empty",
                                      "lock",
                                      "ruby",
                                      "panel",
                                      "button",
                                      "button_small",
                                      "icon_music",
                                      "icon_sound",
                                      "icon_pause",
                                      "icon_back",
                                      "icon_shop",
                                      "icon_play",
                                      "icon_rate",
                                      "icon_more",
                                      "title",
                                      "bomb_falling",
                                      "hammer",
                                      "coin",
                                      "obstacles_crate",
                                      "obstacles_barrel",
                                      "obstacles_slab",
                                      "obstacles_wall",
                                      "obstacles_smoke"};
    // The ice_ pictures count from 1, the other groups from 0, so a last number of 20 means 21
    // hole shades.
    for (auto group : {Numbered("ball_", 0, 5), Numbered("ball_color_", 0, 5),
                       Numbered("ice_", 1, 4), Numbered("bg_", 0, 3), Numbered("booster_", 0, 5),
                       Numbered("item_", 0, 6), Numbered("obstacles_hole_shade_", 0, 20)}) {
        names.insert(names.end(), group.begin(), group.end());
    }
    return names;
}
}  // namespace

TEST(ArtLibrary, PaintsEveryNamedTextureOnceIntoTheRenderer) {
    RecordingRender render;
    std::vector<std::string> delivered;
    ArtLibrary::DrawAll([&](const std::string& name, Image image) {
        delivered.push_back(name);
        render.AddTexture(TextureId::Named(name), image);
        EXPECT_GT(image.width, 0) << name;
        // The buffer must hold exactly one entry per pixel, since code that walks it by width and
        // height would otherwise run past its end or miss some. The cast makes the product a
        // size_t rather than an int.
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height) << name;
        // The bound is low because many pictures are mostly transparent: at 100 x 100, a little
        // over 200 opaque pixels are enough. A picture without pixels gives NaN, which fails the
        // comparison as well.
        EXPECT_GT(ArtProbe::MeanAlpha(image), 0.02f) << name << " is blank";
    });
    // The set drops repeats, so equal sizes mean that no name came twice.
    std::set<std::string> unique(delivered.begin(), delivered.end());
    EXPECT_EQ(unique.size(), delivered.size()) << "a texture is painted twice";
    for (const std::string& name : ExpectedNames())
        EXPECT_TRUE(unique.count(name)) << name;

    // Sizes that layouts rely on.
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"ball_0", {104, 104}},  {"bg_2", {1136, 640}},      {"panel", {600, 400}},
        {"button", {240, 80}},   {"button_small", {80, 80}}, {"hole", {180, 180}},
        {"launcher", {240, 240}}};
    // A name that was never delivered gets a fresh {0, 0} entry from operator[], so it shows up as
    // a wrong size instead of stopping the test.
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(render.sizes[name], size) << name;
}
