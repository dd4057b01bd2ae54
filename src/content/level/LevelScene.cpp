/*
 * Assembles the level scene from its parts and registers that assembly with the engine under the
 * level's build index. The order matters: the HUD comes first because the registry and the
 * controller take pointers to its parts, and the registry comes before LevelItems, which looks it
 * up in the scene. The dialog controller is made before the two calls that add to it.
 */
#include "content/level/LevelScene.h"

#include "chain/MonoUtils.h"
#include "chain/SphereTemplates.h"
#include "content/ContentDir.h"
#include "content/dialogs/LevelDialogs.h"
#include "content/items/LevelItems.h"
#include "content/level/LauncherRig.h"
#include "content/level/LevelHud.h"
#include "content/scenes/ShellDialogs.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "play/Bot.h"
#include "play/Bound.h"
#include "play/CProgress.h"
#include "play/Compliment.h"
#include "play/MainController.h"
#include "play/SpawnAndMoveObjects.h"
#include "shell/CUtils.h"
#include "shell/DialogController.h"
#include "shell/DialogOverlay.h"
#include "shell/GuideController.h"
#include "shell/ScreenFader.h"
#include "shell/Toast.h"
#include "shell/UICamera.h"

namespace {

// The field's edge, a margin outside the design area so a shot is removed only once it is off
// screen. Four bars rather than one box around everything: a box that covers the whole field
// would be tested against every ball in every step.
constexpr float kBoundHalfWidth = 6.4f, kBoundHalfHeight = 3.9f, kBoundThickness = 1.0f;

// Needs the HUD's score target, so LevelHud::Build must have run. The item templates are filled in
// later by LevelItems::Build.
void BuildRegistry(Scene& scene, Object& scoreTarget) {
    auto& registry = scene.CreateObject("MonoUtils").AddComponent<MonoUtils>();
    SphereTemplates::Fill(registry);
    registry.bonusText = LevelHud::BonusTextTemplate();
    registry.scoreMoveTarget = &scoreTarget;
}

// Each bar's inner face lies on the edge: the left one is centred at x = -6.9 with a half width of
// 0.5, so it spans -7.4 to -6.4. The half lengths of 7.4 and 4.9 include the thickness, so the
// bars overlap at the corners and leave no gap there.
void BuildBound(Scene& scene) {
    const float t = kBoundThickness * 0.5f;
    const float w = kBoundHalfWidth + kBoundThickness, h = kBoundHalfHeight + kBoundThickness;
    struct Bar {
        Vec3 centre, half;
    };
    const Bar bars[] = {
        {{-(kBoundHalfWidth + t), 0}, {t, h, 5}},
        {{kBoundHalfWidth + t, 0}, {t, h, 5}},
        {{0, kBoundHalfHeight + t}, {w, t, 5}},
        {{0, -(kBoundHalfHeight + t)}, {w, t, 5}},
    };
    for (const Bar& bar : bars) {
        Object& o = scene.CreateObject("Bound");
        o.tag = "Bound";
        o.localPosition = bar.centre;
        o.collider = Collider::MakeBox(bar.half);
        o.AddComponent<Bound>();
    }
}

}  // namespace

void LevelScene::Build(Scene& scene, const LevelSceneSettings& settings) {
    scene.CreateObject("UICamera").AddComponent<UICamera>();
    LevelHud::Parts hud = LevelHud::Build(scene);
    BuildRegistry(scene, *hud.scoreTarget);

    Object& controllerObject = scene.CreateObject("MainController");
    auto& sparks = controllerObject.AddComponent<SpawnAndMoveObjects>();
    sparks.prefab = LevelHud::SparkTemplate();
    auto& level = controllerObject.AddComponent<MainController>();
    level.levelsDirectory = settings.levelsDirectory;
    level.progress = hud.progress;
    level.compliment = hud.compliment;
    level.sphereControllersObject = &scene.CreateObject("SphereControllers");

    LauncherRig::Build(scene);
    BuildBound(scene);
    auto& dialogs = scene.CreateObject("DialogController").AddComponent<DialogController>();
    // This assigns the whole list, so it comes before the level's dialogs and the shop are added.
    dialogs.baseDialogs = ShellDialogs::Templates();
    LevelDialogs::Register(dialogs, level, settings.levelsDirectory);
    LevelItems::Build(scene, dialogs);
    scene.CreateObject("DialogOverlay").AddComponent<DialogOverlay>();
    scene.CreateObject("GuideController").AddComponent<GuideController>();
    scene.CreateObject("Toast").AddComponent<Toast>();
    scene.CreateObject("ScreenFader").AddComponent<ScreenFader>();
    // The bot is optional: without this object nothing here fires for the player.
    if (settings.bot) scene.CreateObject("Bot").AddComponent<Bot>();
}

// The plain form plays the shipped levels with no bot.
void RegisterLevelScene(Engine& engine) {
    RegisterLevelScene(engine, LevelSceneSettings{ContentDir() + "/levels", false});
}

// The builder keeps its own copy of the settings, because it runs when the scene loads and the
// caller's settings may be gone by then.
void RegisterLevelScene(Engine& engine, LevelSceneSettings settings) {
    engine.RegisterScene(LevelScene::kBuildIndex,
                         [settings](Scene& scene) { LevelScene::Build(scene, settings); });
}
