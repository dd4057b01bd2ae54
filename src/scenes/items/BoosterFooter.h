#pragma once

class Object;
class Scene;

// The level's booster row and the ruby label, where the HUD's layout puts them (usually the
// bottom right, and the top right next to the pause button); the label is where the coin
// flight ends.
namespace BoosterFooter {
// The booster ids that get a button, left to right.
inline constexpr int kButtons[] = {0, 1, 2, 3, 4};

struct Parts {
    Object* rubyLabel = nullptr;
};
Parts Build(Scene& scene);
}  // namespace BoosterFooter
