/*
 * Connects the home and map scenes to the engine and supplies the objects they share. Registration
 * stores a build function per scene number, and each Build calls AddCommon before adding its own
 * content.
 */
#include "scenes/shell/ShellScenes.h"

#include "platform/Engine.h"
#include "scenes/dialogs/ShellDialogs.h"
#include "scenes/services/PersistentServices.h"
#include "scenes/shell/HomeScene.h"
#include "scenes/shell/MapScene.h"
#include "shell/core/InterfaceCamera.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/dialogs/DialogOverlay.h"
#include "shell/ui/KeyFocus.h"

void RegisterShellScenes(Engine& engine, ShellSceneSettings settings) {
    // Filled in before the lambdas copy the settings, so both scenes get the same services
    // template.
    if (!settings.services) settings.services = PersistentServices::Get();
    // Captured by value, because the function's own settings are gone once it returns.
    engine.RegisterScene(ShellScenes::kHome,
                         [settings](Scene& s) { HomeScene::Build(s, settings); });
    engine.RegisterScene(ShellScenes::kMap, [settings](Scene& s) { MapScene::Build(s, settings); });
}

namespace ShellScenes {

void AddCommon(Scene& scene) {
    scene.CreateObject("UICamera").AddComponent<InterfaceCamera>();
    // The controller comes first, as the shell's dialogs are registered on it.
    auto& dialogs = scene.CreateObject("DialogController").AddComponent<DialogController>();
    ShellDialogs::Register(dialogs);
    scene.CreateObject("DialogOverlay").AddComponent<DialogOverlay>();
    scene.CreateObject("KeyFocus").AddComponent<KeyFocus>();
    Object& toast = scene.CreateObject("Toast");
    toast.localPosition = {0, -2.4f, 0};
    toast.AddComponent<Toast>();
}

}  // namespace ShellScenes
