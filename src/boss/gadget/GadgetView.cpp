/*
 * Copies the state of a scene's gadgets into the field view. Nothing is cleared here: a gadget
 * that is not found leaves its fields as they were, and bonus positions are added to the list, so
 * the view should arrive fresh.
 */
#include "boss/gadget/GadgetView.h"

#include "boss/gadget/IceBomb.h"
#include "boss/gadget/LevelClock.h"
#include "boss/gadget/TimeBonus.h"
#include "boss/gadget/UltimateMeter.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/FieldView.h"

void GadgetView::Describe(const Scene& scene, FieldView& view) {
    FieldView::Gadgets& g = view.gadgets;
    if (const UltimateMeter* meter = scene.FindComponent<UltimateMeter>()) {
        g.ultimate = meter->object().ActiveInHierarchy();
        // Filled in even when the meter is inactive, so ultimate has to be checked first.
        g.ultimateCharged = meter->IsFull();
        g.ultimateButton = meter->object().Position();
    }
    if (const LevelClock* clock = scene.FindComponent<LevelClock>()) {
        g.clockLoses = !clock->winsWhenTimeRunsOut && !clock->HasEnded();
        g.secondsLeft = clock->secondsLeft;
    }
    if (const IceBomb* bomb = scene.FindComponent<IceBomb>(); bomb && bomb->Burning()) {
        g.iceBomb = bomb->object().Position();
        g.iceBombFuseLeft = bomb->fuseLeft;
    }
    for (const TimeBonus* bonus : scene.FindComponents<TimeBonus>()) {
        if (bonus->object().ActiveInHierarchy()) {
            g.timeBonuses.push_back(bonus->object().Position());
        }
    }
}
