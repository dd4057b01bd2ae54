#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// One choice among several, remembered under a preference key once SaveChanged is called.
class RadioGroup : public Component {
public:
    std::vector<Ref<Object>> highlights;
    std::string preferenceKey;
    int selectedIndex = 0;

    void Start() override;
    void OnItemClick(int index);
    void SaveChanged();
};
