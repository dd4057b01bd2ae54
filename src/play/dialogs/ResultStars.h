#pragma once
#include <string>

#include "platform/Ref.h"
#include "platform/TextureId.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiWidget.h"

class Animator;

// The result's row of three stars. Empty slots are always drawn; the earned stars pop into
// them one after another once the animator has reached the state of their count.
class ResultStars : public UiWidget {
public:
    static constexpr float kStarGap = 0.35f;
    static constexpr float kPopSeconds = 0.3f;
    // The states the animator moves to on "one", "two", "three".
    static constexpr const char* kStates[] = {"One", "Two", "Three"};

    ResultStars() {
        blocksPointer = false;
        layer = UiLayers::kDialog;
    }

    Ref<Animator> anim;
    TextureId filled = TextureId::Named("star");
    TextureId empty = TextureId::Named("star_empty");
    float spacing = 1.35f;
    float starSize = 1.0f;

    // The states a star animator needs: "Empty", then one state per star count.
    static void AddStates(Animator& a);

    // Stars the animator's state has earned: 0 to 3.
    int EarnedStars() const;
    void Draw(DrawList& out) const override;

private:
    // Scale of star `index`: 0 before its turn, overshooting slightly on its way to 1.
    float PopScale(int index) const;
};
