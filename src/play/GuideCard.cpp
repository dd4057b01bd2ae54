#include "play/GuideCard.h"

#include "chain/GameState.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/BackKey.h"
#include "shell/Guide.h"
#include "shell/UiLayers.h"

void GuideCard::Awake() {
    BackKey::AddScreen(*this, *this);
}

void GuideCard::OnDestroy() {
    BackKey::RemoveScreen(*this);
}

void GuideCard::Update() {
    // Held every step, so a dialog that closes over the card does not let the chains go.
    GameState::pauseGame = true;
    BackKey::TakenByScreen(engine());
}

bool GuideCard::BackKeyScreenUp() const {
    return object().ActiveInHierarchy();
}

int GuideCard::BackKeyScreenLayer() const {
    return UiLayers::kDialog;
}

void GuideCard::Close() {
    if (!object().activeSelf()) return;
    GameState::pauseGame = false;
    if (Guide* g = guide.Get()) {
        g->Done();
    } else {
        object().SetActive(false);
    }
}
