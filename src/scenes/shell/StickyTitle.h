#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MapScroll;

// A chapter's title on the map. It sits at the chapter's start and, once the player scrolls
// into the chapter, slides along at the screen's left edge until the chapter ends, so the
// chapter in view is always named.
class StickyTitle : public Component {
public:
    static constexpr float kMargin = 0.35f;

    Ref<MapScroll> scroll;
    // Along the content, in world units: where the chapter starts and ends, and how wide the
    // title is.
    float start = 0, end = 0, width = 0;

    void Update() override;

    // Where the title stands along the content when the screen's left edge is at `visibleLeft`.
    static float X(float start, float end, float width, float visibleLeft);
};
