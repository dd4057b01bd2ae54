/*
 * Sets the battle's markerSeen flag on start, if there is a battle.
 */
#include "boss/fight/TargetMarker.h"

#include "boss/battle/BossBattle.h"
#include "platform/Scene.h"

void TargetMarker::Start() {
    if (auto* battle = scene().FindComponent<BossBattle>()) battle->markerSeen = true;
}
