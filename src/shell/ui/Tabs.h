#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// Tabs: one content per tab button, exactly one shown. `selectedTabs` (optional, one per tab)
// are the highlights that mark the chosen tab's button.
class Tabs : public Component {
public:
    std::vector<Ref<Object>> tabButtons;
    std::vector<Ref<Object>> tabContents;
    std::vector<Ref<Object>> tabNameObjects;
    std::vector<Ref<Object>> selectedTabs;
    std::string tabName;
    int currentTab = 0;

    void Start() override;
    void SetCurrentTab(int index);
    void TabChanged(int index) { SetCurrentTab(index); }
};
