#include "content/level/LevelScene.h"

#include "chain/MonoUtils.h"
#include "chain/SphereTemplates.h"
#include "content/ContentDir.h"
#include "content/level/LevelHud.h"
#include "content/level/LauncherRig.h"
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

void ShowResult(const MainController::Result& result) {
    std::string title = result.isWin ? "Level " + std::to_string(result.level) + " complete"
                                     : "Level " + std::to_string(result.level) + " failed";
    std::string message = "Score " + std::to_string(result.score);
    if (result.isWin) message += ", " + std::to_string(result.numStars) + " of 3 stars";
    auto backToMap = [] { CUtils::LoadScene(LevelScene::kMapIndex, true); };
    DialogController* dialogs = DialogController::instance;
    if (dialogs && dialogs->HasTemplate(DialogType::Ok)) {
        dialogs->ShowOkDialog(title, message, backToMap, DialogShow::REPLACE_CURRENT);
    } else {
        Log::Info(title + ": " + message);
        backToMap();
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
    level.onResult = ShowResult;

    LauncherRig::Build(scene);
    BuildBound(scene);
    scene.CreateObject("DialogController").AddComponent<DialogController>();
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
