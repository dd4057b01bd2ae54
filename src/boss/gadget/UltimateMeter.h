#pragma once
#include "platform/Component.h"

// The ultimate weapon's meter on the HUD: points from combos charge it, it glows when full,
// and pressing it then empties it and loads the ultimate ball into the launcher.
class UltimateMeter : public Component {
public:
    static constexpr float kCapacity = 1000;
    static constexpr float kSize = 0.78f;

    float charge = 0;
    float capacity = kCapacity;

    bool IsFull() const { return charge >= capacity; }
    float Fill() const;
    void Add(float points) { charge += points; }
    // Does nothing unless the meter is full.
    void OnPressed();

    void Start() override;
    void Update() override;
    void Draw(DrawList& out) const override;

private:
    float glow_ = 0;
};
