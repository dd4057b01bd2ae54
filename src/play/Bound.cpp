/*
 * Destroys a flying ball as it leaves this trigger, then ends the flight; any other object or ball
 * passes untouched.
 */
#include "play/Bound.h"

#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "platform/Object.h"

void Bound::OnTriggerExit(Object& other) {
    Sphere* ball = other.GetComponent<Sphere>();
    if (!ball || ball->status != Sphere::Status::Flying) return;
    ball->MyDestroy();
    GameState::EndFlying();
}
