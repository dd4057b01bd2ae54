/*
 * Removes a flying ball that leaves the trigger and ends its flight; anything else is ignored.
 */
#include "play/launcher/Bound.h"

#include "chain/balls/Sphere.h"
#include "chain/level/GameState.h"
#include "platform/Object.h"

void Bound::OnTriggerExit(Object& other) {
    Sphere* ball = other.GetComponent<Sphere>();
    if (!ball || ball->status != Sphere::Status::Flying) return;
    ball->MyDestroy();
    GameState::EndFlying();
}
