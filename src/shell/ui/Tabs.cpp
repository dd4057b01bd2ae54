/*
 * Keeps the current tab index and switches contents and highlights to match it.
 */
#include "shell/ui/Tabs.h"

#include "platform/Object.h"
#include "shell/sound/UiSound.h"

namespace {
void Activate(const std::vector<Ref<Object>>& objects, size_t index, bool on) {
    if (index < objects.size() && objects[index]) objects[index]->SetActive(on);
}
}  // namespace

void Tabs::Start() {
    for (size_t i = 0; i < tabContents.size(); ++i) {
        // The first active content decides the starting tab; with none active, currentTab keeps
        // its value.
        if (tabContents[i] && tabContents[i]->IsActiveSelf()) {
            currentTab = static_cast<int>(i);
            break;
        }
    }
}

void Tabs::SetCurrentTab(int index) {
    UiSound::Click(engine());
    currentTab = index;
    // The button count bounds the loop, so contents past it are left as they are.
    for (size_t j = 0; j < tabButtons.size(); ++j) {
        bool chosen = static_cast<int>(j) == index;
        Activate(tabContents, j, chosen);
        Activate(selectedTabs, j, chosen);
    }
}
