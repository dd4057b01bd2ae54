#include "art/ArtWorkshop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>

#include "platform/Render.h"

namespace {
class CountingRender : public Render {
public:
    void AddTexture(TextureId id, const Image&) override { ++present[std::string(id.Name())]; }
    void RemoveTexture(TextureId id) override { present.erase(std::string(id.Name())); }
    void Present(const DrawList&, const Camera&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    float MeasureText(std::string_view, float) override { return 0; }
    int OutputWidth() const override { return 100; }
    int OutputHeight() const override { return 100; }
    std::map<std::string, int> present;  // name -> times added
};

// Jobs that count how often they are painted.
struct Jobs {
    std::map<std::string, std::atomic<int>> painted;
    ArtLibrary::Job Family(const std::string& name, std::vector<std::string> pictures) {
        auto& count = painted[name];
        return {name, false, [&count, pictures](const ArtSink& sink) {
                    ++count;
                    for (const std::string& p : pictures)
                        sink(p, Image(2, 2));
                }};
    }
    ArtLibrary::Job Single(const std::string& name) {
        auto& count = painted[name];
        return {name, true, [&count, name](const ArtSink& sink) {
                    ++count;
                    sink(name, Image(4, 4));
                }};
    }
};
}  // namespace

// With no worker at all every picture still arrives when a draw asks for it: a family's picture
// brings its family, a background only itself, and a name no job paints is no stall.
TEST(ArtWorkshop, WhatADrawAsksForIsPaintedThere) {
    Jobs jobs;
    CountingRender render;
    ArtWorkshop art({jobs.Family("ui", {"button", "panel"}), jobs.Family("balls", {"ball_0"}),
                     jobs.Single("bg_0"), jobs.Single("bg_1")},
                    {}, 0);
    EXPECT_TRUE(art.Supply(render, TextureId::Named("ball_0")));
    EXPECT_EQ(render.present.count("ball_0"), 1u);
    EXPECT_EQ(jobs.painted["ui"], 1) << "families are painted in order until it turns up";
    EXPECT_TRUE(art.Supply(render, TextureId::Named("bg_1")));
    EXPECT_EQ(jobs.painted["bg_0"], 0) << "a background only when a screen shows it";
    EXPECT_FALSE(art.Supply(render, TextureId::Named("no_such_art")));
    EXPECT_FALSE(art.Supply(render, TextureId::Named("no_such_art")));
    art.Deliver(render, std::chrono::milliseconds(100));
    EXPECT_EQ(render.present.count("panel"), 1u)
        << "painted along with the family, handed over later";
    EXPECT_TRUE(art.Finished());

    // A new kind of screen gives the backgrounds back; asking again paints them again.
    art.ReleaseOnDemand(render);
    EXPECT_EQ(render.present.count("bg_1"), 0u);
    EXPECT_EQ(render.present.count("button"), 1u) << "families stay";
    EXPECT_TRUE(art.Supply(render, TextureId::Named("bg_1")));
    EXPECT_EQ(jobs.painted["bg_1"], 2);
}

// The first screen's jobs are painted at once; the rest wait until they are let go, and then
// come without being asked, except the backgrounds.
TEST(ArtWorkshop, TheFirstScreensPicturesComeFirstAndTheRestLater) {
    Jobs jobs;
    CountingRender render;
    ArtWorkshop art({jobs.Family("ui", {"button"}), jobs.Family("balls", {"ball_0"}),
                     jobs.Single("bg_0"), jobs.Single("bg_1")},
                    {"bg_0", "ui"}, 2);
    EXPECT_TRUE(art.Supply(render, TextureId::Named("bg_0")));
    EXPECT_TRUE(art.Supply(render, TextureId::Named("button")));
    EXPECT_EQ(jobs.painted["balls"], 0);
    art.BeginTheRest();
    while (!art.Finished())
        art.Deliver(render, std::chrono::milliseconds(1));
    EXPECT_EQ(render.present.count("ball_0"), 1u);
    EXPECT_EQ(jobs.painted["bg_1"], 0);
    for (const auto& [name, count] : jobs.painted)
        EXPECT_LE(count.load(), 1) << name;
}

// A family painted only for a screen that needs it (a boss look) is found by its pictures'
// prefix, painted by a worker once a level prepares it, and given back with the backgrounds.
TEST(ArtWorkshop, ALookIsPaintedOnlyWhenALevelAsksForIt) {
    Jobs jobs;
    CountingRender render;
    auto look = [&](const std::string& name) {
        ArtLibrary::Job job = jobs.Family(name, {name + "_body", name + "_eye"});
        job.onDemand = true;
        return job;
    };
    ArtWorkshop art({jobs.Family("ui", {"button"}), look("boss_golem"), look("boss_frost")}, {"ui"},
                    1);
    art.BeginTheRest();
    while (!art.Finished())
        art.Deliver(render, std::chrono::milliseconds(10));
    EXPECT_EQ(jobs.painted["boss_golem"], 0) << "no level has shown it";

    art.Prepare("boss_golem");
    while (render.present.count("boss_golem_eye") == 0)
        art.Deliver(render, std::chrono::milliseconds(10));
    EXPECT_EQ(jobs.painted["boss_golem"], 1) << "painted by the worker";
    EXPECT_TRUE(art.Supply(render, TextureId::Named("boss_golem_body")));
    EXPECT_EQ(jobs.painted["boss_golem"], 1) << "not painted again for the draw";
    EXPECT_TRUE(art.Supply(render, TextureId::Named("boss_frost_eye")));
    EXPECT_EQ(jobs.painted["boss_frost"], 1) << "a draw that asks gets it on the spot";

    art.ReleaseOnDemand(render);
    EXPECT_EQ(render.present.count("boss_golem_body") + render.present.count("boss_golem_eye") +
                  render.present.count("boss_frost_eye"),
              0u);
    EXPECT_EQ(render.present.count("button"), 1u);
}
