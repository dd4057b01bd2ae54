/*
 * Removes a ball that leaves the trigger while still Flying, then ends the flight; others are
 * ignored.
 */
#include "play/launcher/FieldEdge.h"

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"

void FieldEdge::OnTriggerExit(Object& other) {
    Ball* ball = other.GetComponent<Ball>();
    if (!ball || ball->status != Ball::Status::Flying) return;
    ball->Remove();
    LevelScope::Ensure(scene()).play.EndFlying();
}
