/*
 * Puts the cannon together in two steps. Build makes the objects and links the launcher to its
 * slots, touch area and skeleton; Dress later finds that launcher in the scene and adds what
 * depends on the level, with more parts for a boss level.
 */
#include "scenes/level/LauncherRig.h"

#include <string>

#include "boss/battle/BattleClock.h"
#include "boss/launcher/CannonGrade.h"
#include "boss/launcher/LauncherBody.h"
#include "boss/launcher/LauncherEntrance.h"
#include "boss/launcher/LauncherSkin.h"
#include "chain/level/LevelDefinition.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/launcher/Launcher.h"
#include "play/launcher/TouchArea.h"
#include "play/level/LevelPlay.h"
#include "shell/core/RunState.h"

Launcher& LauncherRig::Build(Scene& scene) {
    Object& cannon = scene.CreateObject("Cannon");
    auto& skeleton = cannon.AddComponent<SkeletonAnimation>();
    LauncherSkin::SetDurations(skeleton);
    auto& skin = cannon.AddComponent<LauncherSkin>();
    skin.body = &skeleton;
    // The slots are children of the cannon, so the current and next ball move and turn with it.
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
    shooter.skeletonAnimation = &skeleton;
    shooter.drawsBody = false;
    return shooter;
}

// Comes after Build, since it does nothing without a launcher. It adds components without looking
// for earlier ones, so call it once per cannon.
void LauncherRig::Dress(Scene& scene, const LevelDefinition& level) {
    Launcher* shooter = scene.FindComponent<Launcher>();
    if (!shooter) return;
    Object& carrier = shooter->Carrier();
    const LevelPlay* play = LevelPlay::In(scene);
    // Without a LevelPlay in the scene the level number passed is 0.
    carrier.AddComponent<CannonGrade>(level.levelCannon, play ? play->level : 0);
    SkeletonAnimation* skeleton = shooter->skeletonAnimation.Get();
    auto* skin = carrier.GetComponent<LauncherSkin>();
    if (skeleton)
        skeleton->SetAnimation(
            1, "idle" + std::to_string(RunState::Of(scene.GetEngine()).cannonGrade), true);
    // The rest is for boss levels, where the cannon can be hit.
    if (!level.boss) return;
    TouchArea* area = shooter->uiEvent.Get();
    if (!area) return;
    Object& touch = area->object();
    // The touch area's object also becomes the body that takes hits, so one object carries both
    // the press area and the collider.
    touch.tag = LauncherBody::kTag;
    touch.collider = Collider::MakeSphere(LauncherBody::kRadius);
    auto& body = touch.AddComponent<LauncherBody>();
    body.launcher = shooter;
    // The skin and the entrance are linked to the parts made above; a missing skin is passed on as
    // null.
    if (skin) skin->hits = &body;
    auto& entrance = carrier.AddComponent<LauncherEntrance>();
    entrance.body = skeleton;
    entrance.skin = skin;
    // Registered only if the scene has a battle clock and the cannon a skeleton.
    if (BattleClock* clock = BattleClock::Of(scene); clock && skeleton) clock->Register(*skeleton);
}
