/*
 * Passes show and close requests on to the scene's guides of one type. Most calls rebuild the list
 * first; IsShowing is const and answers from the list as it stands.
 */
#include "shell/guides/GuideController.h"

#include "platform/Object.h"
#include "platform/Scene.h"

void GuideController::Refresh() {
    // Asked every step (IsAnyShowing): the scene's guides are read in place, into a list that
    // keeps its room.
    guides.clear();
    scene().ForEachComponent<Guide>([this](Guide& g) {
        // Guides under an inactive object are left out, so they are neither shown nor closed.
        if (g.object().ActiveInHierarchy()) guides.emplace_back(&g);
    });
}

void GuideController::Show(Guide::Type type) {
    Refresh();
    for (const Ref<Guide>& g : guides) {
        if (g && g->type == type) g->Show();
    }
}

void GuideController::Done(Guide::Type type) {
    Refresh();
    for (const Ref<Guide>& g : guides) {
        if (g && g->type == type) g->Done();
    }
}

bool GuideController::IsShowing(Guide::Type type) const {
    for (const Ref<Guide>& g : guides) {
        // The first match decides, even if a later guide of the type is up.
        if (g && g->type == type) return g->content && g->content->IsActiveSelf();
    }
    return false;
}

bool GuideController::IsAnyShowing() {
    Refresh();
    for (const Ref<Guide>& g : guides) {
        if (g && g->content && g->content->IsActiveSelf()) return true;
    }
    return false;
}
