#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextureId.h"

class MapScroll;

// The map's background follows the chapter in the middle of the screen: its picture, blending
// into the next chapter's as the player scrolls across the border between them. Sets the
// pictures of the MenuBackdrop on its object, and has the pictures of the chapters on either
// side painted ahead, so scrolling on never waits for one.
class ChapterBackdrop : public Component {
public:
    // How much scrolling, in world units, the blend from one chapter to the next takes.
    static constexpr float kBlendWidth = 2.4f;

    Ref<MapScroll> scroll;
    // Each chapter's background, in chapter order, and the picture names they are painted by.
    std::vector<TextureId> pictures;
    std::vector<std::string> pictureNames;
    // Where along the content each chapter but the last ends, in world units.
    std::vector<float> borders;

    void Update() override;

    struct Blend {
        int chapter = 0;  // from 0
        float next = 0;   // how far the next chapter's picture has faded in, 0..1
    };
    // What shows when the middle of the screen is at `x` along the content.
    static Blend At(const std::vector<float>& borders, float x);

private:
    void PrepareAround(int chapter);
    int preparedAround_ = -1;
};
