#pragma once
#include "platform/Component.h"
#include "platform/TextureId.h"

// One bomb of the rain of bombs. It falls from high above the field (its movement is given by
// whoever drops it) and only starts to touch balls once it has landed, so it never hits the
// balls it passes over on its way down. Then it bursts and goes.
class FallingBomb : public Component {
public:
    // What the landed bomb reaches: its own ball and about one neighbour on each side.
    static constexpr float BLAST_RADIUS = 0.42f;
    static constexpr float BLAST_TIME = 0.35f;
    static constexpr float SIZE = 0.62f;

    float fallTime = 0.7f;

    void Awake() override;
    void Update() override;
    void Draw(DrawList& out) const override;

    bool Landed() const { return landed_; }

private:
    void Land();

    double bornAt_ = 0;
    double landedAt_ = 0;
    bool landed_ = false;
    TextureId picture_;
};
