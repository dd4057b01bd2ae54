#pragma once
#include "platform/TextureId.h"
#include "play/items/OnComplete.h"

// A coin of the coin flight: a spinning gold coin that removes itself when it arrives.
class Coin : public OnComplete {
public:
    static constexpr float SIZE = 0.42f;

    void Awake() override;
    void Draw(DrawList& out) const override;

private:
    double bornAt_ = 0;
    TextureId picture_;
};
