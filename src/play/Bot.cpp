/*
 * The per-step update is empty, so this component produces no input.
 */
#include "play/Bot.h"

void Bot::Update() {}
