#include "scenes/level/LevelScene.h"

#include "chain/balls/BallTemplates.h"
#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "play/items/ObjectTrail.h"
#include "play/launcher/FieldEdge.h"
#include "play/level/HoleWarning.h"
#include "play/level/LevelPlay.h"
#include "play/score/Praise.h"
#include "play/score/ScoreLabel.h"
#include "play/score/ScoreProgressBar.h"
#include "scenes/boss/BossLevelBuilder.h"
#include "scenes/dialogs/LevelDialogs.h"
#include "scenes/items/LevelItems.h"
#include "scenes/level/LauncherRig.h"
#include "scenes/level/LevelGadgets.h"
#include "scenes/level/LevelGuides.h"
#include "scenes/level/LevelHud.h"
#include "scenes/shell/ShellScenes.h"
#include "services/analytics/Analytics.h"
#include "shell/core/ContentDir.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"
#include "shell/ui/KeyFocus.h"

namespace {

// The field's edge, a margin outside the design area so a shot is removed only once it is off
// screen. Four bars rather than one box around everything: a box that covers the whole field
// would be tested against every ball in every step.
constexpr float kBoundHalfWidth = 6.4f, kBoundHalfHeight = 3.9f, kBoundThickness = 1.0f;

void BuildRegistry(Scene& scene, Object* scoreTarget) {
    scene.CreateObject("LevelWideEffects").AddComponent<LevelWideEffects>();
    TemplateRegistry& registry = LevelScope::Ensure(scene).templates;
    BallTemplates::Fill(registry);
    registry.bonusText = LevelHud::BonusTextTemplate();
    registry.scoreMoveTarget = scoreTarget;
}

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
        o.AddComponent<FieldEdge>();
    }
}

}  // namespace

void LevelScene::Build(Scene& scene, const LevelSceneSettings& settings) {
    // First, so that every part finds it when it wakes.
    LevelScope::Ensure(scene);
    // Camera, dialog controller with the shell's dialogs, dimming overlay and toasts; the
    // screen fader comes with the persistent services object.
    ShellScenes::AddCommon(scene);
    // The arrows aim the launcher; they move the focus only over a dialog.
    scene.FindComponent<KeyFocus>()->onlyOverDialogs = true;
    LevelHud::Parts hud = settings.hud ? LevelHud::Build(scene) : LevelHud::Parts{};
    BuildRegistry(scene, hud.scoreTarget);

    // Made from a recipe so that its values are in place when it wakes: it creates the
    // services object when the level is the first scene of the run.
    auto makeController = [&](Object& o) {
        auto& sparks = o.AddComponent<ObjectTrail>();
        sparks.prefab = LevelHud::SparkTemplate();
        auto& level = o.AddComponent<LevelPlay>();
        level.persistentServices = settings.services;
        level.levelsDirectory = settings.levelsDirectory;
        level.chosenLevel = settings.level;
        if (hud.score) hud.score->Follow(level.score);
        if (hud.progress) hud.progress->Follow(level.score);
        level.compliment = hud.compliment;
        level.onLevelStart = [](int number) { Analytics::LogEvent(number); };
        level.onLevelLoaded = [&scene, &level](const LevelDefinition& definition) {
            LevelGadgets::Build(scene, level, definition);
            LevelHud::Arrange(scene, definition);
            BossLevelBuilder::Build(scene, definition);
            LauncherRig::Dress(scene, definition);
        };
    };
    Object& controllerObject = scene.Instantiate(Template{"MainController", makeController});
    auto& level = *controllerObject.GetComponent<LevelPlay>();
    level.chainsObject = &scene.CreateObject("SphereControllers");

    LauncherRig::Build(scene);
    BuildBound(scene);
    auto& dialogs = *scene.FindComponent<DialogController>();
    LevelDialogs::Register(dialogs, settings.levelsDirectory);
    LevelDialogs::Connect(dialogs, level);
    LevelItems::Build(scene, dialogs);
    scene.CreateObject("GuideController").AddComponent<GuideController>();
    if (settings.guides) LevelGuides::Build(scene, settings.firstUseGuides);
    scene.CreateObject("HoleWarning").AddComponent<HoleWarning>();
    if (settings.addPlayer) settings.addPlayer(scene);
}

void RegisterLevelScene(Engine& engine) {
    LevelSceneSettings settings;
    settings.levelsDirectory = ContentDir() + "/levels";
    RegisterLevelScene(engine, settings);
}

void RegisterLevelScene(Engine& engine, const LevelSceneSettings& settings) {
    engine.RegisterScene(LevelScene::kBuildIndex,
                         [settings](Scene& scene) { LevelScene::Build(scene, settings); });
}
