#pragma once
#include <cstdint>
#include <functional>

#include "platform/Color.h"
#include "shell/ui/UiWidget.h"

// A horizontal slider for a value from 0 to 1 in whole percent steps: press anywhere on it
// and drag. `onChange` hears every new step while dragging, so the effect is heard at once.
class UiSlider : public UiWidget {
public:
    static constexpr int kSteps = 100;

    Color fill{44, 178, 170};
    std::function<void(float)> onChange;

    void Update() override;
    void Draw(DrawList& out) const override;

    float Value() const { return static_cast<float>(step_) / kSteps; }
    // Shows `value` without telling `onChange` (the stored setting, when the dialog opens).
    void SetValue(float value);
    // Moves by `steps` whole percent and tells `onChange`: for keys and scripts.
    void Nudge(int steps);
    bool IsDragging() const { return dragging_; }

private:
    void MoveTo(int step);
    int StepAt(float worldX) const;

    int step_ = kSteps;
    bool dragging_ = false;
    uint64_t pressEpoch_ = 0;
};
