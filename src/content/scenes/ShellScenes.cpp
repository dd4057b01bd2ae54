/*
 * Registers the home and map scenes with the engine, each as a builder holding its own copy of the
 * settings, and offers one helper that puts the common shell objects into a scene. The helper
 * makes a fresh set on each call, so it is meant for one call per scene.
 */
#include "content/scenes/ShellScenes.h"

#include "content/scenes/HomeScene.h"
#include "content/scenes/MapScene.h"
#include "content/scenes/ShellDialogs.h"
#include "content/services/PersistentServices.h"
#include "platform/Engine.h"
#include "shell/DialogController.h"
#include "shell/DialogOverlay.h"
#include "shell/KeyFocus.h"
#include "shell/Toast.h"
#include "shell/UICamera.h"

void RegisterShellScenes(Engine& engine, ShellSceneSettings settings) {
    // Must come before the lambdas below copy the settings, so both scenes get this default;
    // services given by the caller are kept.
    if (!settings.services) settings.services = PersistentServices::Get();
    engine.RegisterScene(ShellScenes::kHome,
                         [settings](Scene& s) { HomeScene::Build(s, settings); });
    engine.RegisterScene(ShellScenes::kMap, [settings](Scene& s) { MapScene::Build(s, settings); });
}

namespace ShellScenes {

void AddCommon(Scene& scene) {
    scene.CreateObject("UICamera").AddComponent<UICamera>();
    auto& dialogs = scene.CreateObject("DialogController").AddComponent<DialogController>();
    dialogs.baseDialogs = ShellDialogs::Templates();
    scene.CreateObject("DialogOverlay").AddComponent<DialogOverlay>();
    scene.CreateObject("KeyFocus").AddComponent<KeyFocus>();
    Object& toast = scene.CreateObject("Toast");
    // Under a default Camera, centred at 0 with a half height of 3.2, this is 0.8 units above the
    // bottom edge.
    toast.localPosition = {0, -2.4f, 0};
    toast.AddComponent<Toast>();
}

}  // namespace ShellScenes
