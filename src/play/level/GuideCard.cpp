#include "play/level/GuideCard.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/core/RunState.h"
#include "shell/guides/Guide.h"
#include "shell/ui/BackKey.h"
#include "shell/ui/UiLayers.h"

void GuideCard::Awake() {
    BackKey::AddScreen(*this, *this);
}

void GuideCard::OnDestroy() {
    BackKey::RemoveScreen(*this, *this);
}

void GuideCard::Update() {
    // Held every step, so a dialog that closes over the card does not let the chains go.
    RunState::Of(engine()).fieldPaused = true;
    BackKey::TakenByScreen(engine());
}

bool GuideCard::BackKeyScreenUp() const {
    return object().ActiveInHierarchy();
}

int GuideCard::BackKeyScreenLayer() const {
    return UiLayers::kDialog;
}

void GuideCard::Close() {
    if (!object().IsActiveSelf()) return;
    RunState::Of(engine()).fieldPaused = false;
    if (Guide* g = guide.Get()) {
        g->Done();
    } else {
        object().SetActive(false);
    }
}
