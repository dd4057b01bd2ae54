// Draws every boss look in every animation and saves one picture per animation, so the art
// can be judged by eye: boss_gallery OUTPUT_DIR (SDL_VIDEODRIVER=offscreen works).
#include <cstdio>
#include <string>
#include <vector>

#include "art/BackgroundArt.h"
#include "art/BossArt.h"
#include "art/FieldArt.h"
#include "boss/body/BossAnimation.h"
#include "boss/body/BossRemains.h"
#include "boss/body/BossRig.h"
#include "chain/level/LevelBackground.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "platform/null/NullAudio.h"
#include "platform/sdl/SdlRender.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/boss/BossLooks.h"
#include "shell/ui/UiLayers.h"

namespace {
// The launcher's usual place, which the eyes follow.
const Vec3 kLauncher{0, -2.7f};

// The look's name under it, so a picture says what it shows.
class Caption : public Component {
public:
    explicit Caption(std::string text) : text_(std::move(text)) {}
    void Draw(DrawList& out) const override {
        out.Text(text_, object().Position() + Vec3{0, -1.2f}, 0.22f, Color{230, 240, 245},
                 TextAlign::Center, UiLayers::kHud);
    }

private:
    std::string text_;
};

// Borrowed pointers to components that belong to the scene. Both lists are filled in the order of
// the looks, so one index gives the body and the rig of the same boss.
struct Stage {
    std::vector<SkeletonAnimation*> bodies;
    std::vector<BossRig*> rigs;
};

void Build(Scene& scene, Stage& stage) {
    scene.CreateObject("Background").AddComponent<LevelBackground>(TextureId::Named("bg_1"));
    const auto& looks = BossLooks::All();
    for (size_t i = 0; i < looks.size(); ++i) {
        Object& o = scene.CreateObject(looks[i].look);
        // Three columns 3.6 apart and two rows: index 4 gives column 1 of the lower row, so (0,
        // -1.55). The grid has room for six looks; index 6 would land on the place of index 3.
        o.SetPosition({-3.6f + 3.6f * static_cast<float>(i % 3), i < 3 ? 1.45f : -1.55f});
        stage.bodies.push_back(&o.AddComponent<SkeletonAnimation>());
        BossRig& rig = o.AddComponent<BossRig>(looks[i], looks[i].radius);
        rig.lookAt = kLauncher;
        stage.rigs.push_back(&rig);
        o.AddComponent<Caption>(looks[i].look);
    }
}

// How far into each animation its picture is taken: where it shows best.
float ShotAt(BossAnimation a) {
    // Each value is a share of the animation's duration, not a time in seconds, so the chosen
    // moment stays in place when a duration changes.
    switch (a) {
        case BossAnimation::Hello:
            return 0.45f;
        case BossAnimation::Hit:
            return 0.15f;
        case BossAnimation::Die:
            return 0.75f;
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            return 0.22f;
        default:
            return 0.5f;
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: boss_gallery OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::string error;
    auto window = SdlWindow::Open({.title = "Boss gallery"}, &error);
    if (!window) {
        std::fprintf(stderr, "boss_gallery: %s\n", error.c_str());
        return 1;
    }
    auto render = SdlRender::Create(window->handle(), {.vsync = false, .keepFrames = true});
    if (!render) return 1;
    // The art code hands each finished picture to this callback, which gives it to the renderer
    // under the name that TextureId::Named looks up.
    auto add = [&](const std::string& name, const Image& image) {
        render->AddTexture(TextureId::Named(name), image);
    };
    BackgroundArt::DrawOne(1, add);
    FieldArt::Draw(add);
    for (const std::string& look : BossArt::Looks()) {
        BossArt::DrawLook(look, add);
    }

    NullAudio audio;
    Engine engine(*render, audio);
    engine.camera().screenWidth = render->OutputWidth();
    engine.camera().screenHeight = render->OutputHeight();
    // One failed picture does not end the run: the others are still attempted, and the exit code
    // becomes 1.
    bool saved = true;
    auto save = [&](const std::string& name) {
        // The screenshot is read back from the drawn frame, so drawing comes first; keepFrames
        // above is what keeps that frame readable.
        engine.Draw();
        saved &= render->SaveScreenshot(dir + "/" + name + ".png");
    };

    for (const BossAnimationRow& row : kBossAnimations) {
        Stage stage;
        // The builder fills this pass's stage through a reference, so it is registered anew each
        // time: the stage of the pass before no longer exists.
        engine.RegisterScene(0, [&stage](Scene& s) { Build(s, stage); });
        engine.LoadSceneNow(0);
        engine.RunFor(0.5f);
        const bool loops =
            row.animation == BossAnimation::Idle || row.animation == BossAnimation::Caution;
        for (SkeletonAnimation* body : stage.bodies) {
            body->SetAnimation(1, row.name, loops);
        }
        // The first boss's duration sets the moment for all of them. A Hit of 2 seconds would be
        // pictured 2 * 0.15 = 0.3 seconds in.
        engine.RunFor(stage.rigs[0]->look().Duration(row.animation) * ShotAt(row.animation));
        save(row.name);
        // The flash is started by hand and gets a picture of its own, one step after the plain
        // Hit.
        if (row.animation == BossAnimation::Hit) {
            for (BossRig* rig : stage.rigs) {
                rig->Flash();
            }
            engine.Step();
            save("trungdan_flash");
        }
        if (row.animation == BossAnimation::Die) {
            for (BossRig* rig : stage.rigs) {
                // The remains are made from the rig, so this comes before its object is switched
                // off.
                BossRemains::Leave(engine.scene(), *rig);
                rig->object().SetActive(false);
            }
            engine.RunFor(0.35f);
            save("die_remains");
        }
    }
    return saved ? 0 : 1;
}
