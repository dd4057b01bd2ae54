// Draws the launcher's three skins side by side in each of their poses and saves one picture
// per pose, so the art can be judged by eye: launcher_gallery OUTPUT_DIR
// (SDL_VIDEODRIVER=offscreen works).
#include <cstdio>
#include <string>
#include <vector>

#include "art/BackgroundArt.h"
#include "art/LauncherSkinArt.h"
#include "boss/launcher/LauncherSkin.h"
#include "chain/level/LevelBackground.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "platform/null/NullAudio.h"
#include "platform/sdl/SdlRender.h"
#include "platform/sdl/SdlWindow.h"
#include "shell/ui/UiLayers.h"

namespace {
// Draws the text centred 1.1 units down the y axis from its object. Only the position is read, so
// the label of a turned launcher stays upright.
class Caption : public Component {
public:
    explicit Caption(std::string text) : text_(std::move(text)) {}
    void Draw(DrawList& out) const override {
        out.Text(text_, object().Position() + Vec3{0, -1.1f}, 0.22f, Color{230, 240, 245},
                 TextAlign::Center, UiLayers::kHud);
    }

private:
    std::string text_;
};

// One moment to photograph. The name is the stem of the animation names and part of the file name:
// "idle" plays idle1, idle2 and idle3 and is saved as launcher_idle.png.
struct Pose {
    const char* name;
    bool loop;
    float at;  // seconds into the animation
};
constexpr Pose kPoses[] = {
    {"begin", false, 0.5f},
    {"idle", true, 0.5f},
    {"dongbang", false, 0.12f},
    {"ban", false, 0.05f},
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcher_gallery OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::string error;
    auto window = SdlWindow::Open({.title = "Launcher gallery"}, &error);
    if (!window) {
        std::fprintf(stderr, "launcher_gallery: %s\n", error.c_str());
        return 1;
    }
    auto render = SdlRender::Create(window->handle(), {.vsync = false, .keepFrames = true});
    if (!render) return 1;
    auto add = [&](const std::string& name, const Image& image) {
        render->AddTexture(TextureId::Named(name), image);
    };
    // The scene below shows only bg_2, so no other background is painted; the two have to change
    // together.
    BackgroundArt::DrawOne(2, add);
    LauncherSkinArt::Draw(add);

    NullAudio audio;
    Engine engine(*render, audio);
    engine.camera().screenWidth = render->OutputWidth();
    engine.camera().screenHeight = render->OutputHeight();
    bool saved = true;
    for (const Pose& pose : kPoses) {
        std::vector<SkeletonAnimation*> bodies;
        // Registered anew for each pose, because the builder holds a reference to this pass's
        // bodies, which is gone when the pass ends.
        engine.RegisterScene(0, [&bodies](Scene& s) {
            s.CreateObject("Background").AddComponent<LevelBackground>(TextureId::Named("bg_2"));
            for (int g = 1; g <= LauncherSkin::kGrades; ++g) {
                Object& o = s.CreateObject("Launcher");
                // Grades 1, 2 and 3 stand at x = -3.2, 0 and 3.2; the second is turned by -20 and
                // the third by 25, so tilted art is shown too.
                o.SetPosition({-3.2f + 3.2f * static_cast<float>(g - 1), -0.3f});
                o.SetRotation(g == 2 ? -20.f : (g == 3 ? 25.f : 0.f));
                auto& body = o.AddComponent<SkeletonAnimation>();
                LauncherSkin::SetDurations(body);
                o.AddComponent<LauncherSkin>().body = &body;
                o.AddComponent<Caption>("grade " + std::to_string(g));
                bodies.push_back(&body);
            }
        });
        engine.LoadSceneNow(0);
        // The builder filled bodies in grade order, so index 0 is grade 1 and takes the animation
        // ending in 1.
        for (size_t g = 0; g < bodies.size(); ++g) {
            bodies[g]->SetAnimation(1, pose.name + std::to_string(g + 1), pose.loop);
        }
        engine.RunFor(pose.at);
        engine.Draw();
        // A failed save does not stop the loop: the remaining poses are still tried, and the exit
        // code becomes 1.
        saved &= render->SaveScreenshot(dir + "/launcher_" + pose.name + ".png");
    }
    return saved ? 0 : 1;
}
