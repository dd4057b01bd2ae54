#include "content/level/LevelScene.h"

#include "chain/MonoUtils.h"
#include "chain/SphereTemplates.h"
#include "content/ContentDir.h"
#include "content/dialogs/LevelDialogs.h"
#include "content/level/LevelHud.h"
#include "content/level/LauncherRig.h"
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

// A margin around the design area, so a shot is removed only once it is off screen.
constexpr Vec3 kBoundHalfSize{6.4f, 3.9f, 5.f};

void BuildRegistry(Scene& scene, Object& scoreTarget) {
    auto& registry = scene.CreateObject("MonoUtils").AddComponent<MonoUtils>();
    SphereTemplates::Fill(registry);
    registry.bonusText = LevelHud::BonusTextTemplate();
    registry.scoreMoveTarget = &scoreTarget;
}

void BuildBound(Scene& scene) {
    Object& o = scene.CreateObject("Bound");
    o.tag = "Bound";
    o.collider = Collider::MakeBox(kBoundHalfSize);
    o.AddComponent<Bound>();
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
    dialogs.baseDialogs = ShellDialogs::Templates();
    LevelDialogs::Register(dialogs, level, settings.levelsDirectory);
    scene.CreateObject("DialogOverlay").AddComponent<DialogOverlay>();
    scene.CreateObject("GuideController").AddComponent<GuideController>();
    scene.CreateObject("Toast").AddComponent<Toast>();
    scene.CreateObject("ScreenFader").AddComponent<ScreenFader>();
    if (settings.bot) scene.CreateObject("Bot").AddComponent<Bot>();
}

void RegisterLevelScene(Engine& engine) {
    RegisterLevelScene(engine, LevelSceneSettings{ContentDir() + "/levels", false});
}

void RegisterLevelScene(Engine& engine, LevelSceneSettings settings) {
    engine.RegisterScene(LevelScene::kBuildIndex,
                         [settings](Scene& scene) { LevelScene::Build(scene, settings); });
}
