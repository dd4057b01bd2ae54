#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/TextureId.h"

class UiImage;

// Picks the level's background: sprites[i] for the last entry of `levelIndexes` (ascending
// first levels of each background) not above the current level.
class BackgroundChanger : public Component {
public:
    UiImage* image = nullptr;
    std::vector<TextureId> sprites;
    std::vector<int> levelIndexes;

    void Start() override;
    static size_t ChooseIndex(const std::vector<int>& levelIndexes, int level);
};
