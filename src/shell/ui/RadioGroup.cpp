#include "shell/ui/RadioGroup.h"

#include "platform/Object.h"
#include "shell/prefs/Preferences.h"

void RadioGroup::Start() {
    int stored = Preferences::GetInt(preferenceKey, 0);
    // A stored choice that no longer exists falls back to the first, so one is always shown.
    if (stored < 0 || stored >= static_cast<int>(highlights.size())) stored = 0;
    OnItemClick(stored);
}

void RadioGroup::OnItemClick(int index) {
    for (size_t j = 0; j < highlights.size(); ++j) {
        if (highlights[j]) highlights[j]->SetActive(static_cast<int>(j) == index);
    }
    selectedIndex = index;
}

void RadioGroup::SaveChanged() {
    Preferences::SetInt(preferenceKey, selectedIndex);
}
