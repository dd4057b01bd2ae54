#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/TextureId.h"

// A picture per life count, for a boss shown by pictures rather than a bar. Counts of 5 and
// 10 keep the picture shown; no level uses it yet, since those counts would show a stale one.
class BossLifeIcons : public Component {
public:
    static constexpr size_t kPictures = 6;

    // At least six pictures.
    std::vector<TextureId> pictures;
    TextureId image;

    void ShowLives(int lives);
    void Draw(DrawList& out) const override;
};
