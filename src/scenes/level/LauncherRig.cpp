#include "scenes/level/LauncherRig.h"

#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/launcher/Launcher.h"
#include "play/launcher/TouchArea.h"

Launcher& LauncherRig::Build(Scene& scene) {
    Object& cannon = scene.CreateObject("Cannon");
    Object& current = scene.CreateObject("Slot0", &cannon);
    current.localPosition = {0, kCurrentOffset};
    Object& next = scene.CreateObject("Slot1", &cannon);
    next.localPosition = {0, kNextOffset};
    // The touch area is made before the launcher, so a press on it is seen first.
    Object& body = scene.CreateObject("CannonBody", &cannon);
    auto& area = body.AddComponent<TouchArea>();
    area.radius = kTouchRadius;
    Object& launcher = scene.CreateObject("BallShooter", &cannon);
    auto& shooter = launcher.AddComponent<Launcher>();
    shooter.slots[0].transform = &current;
    shooter.slots[1].transform = &next;
    shooter.uiEvent = &area;
    return shooter;
}
