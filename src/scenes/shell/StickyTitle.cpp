#include "scenes/shell/StickyTitle.h"

#include <algorithm>

#include "platform/Object.h"
#include "shell/navigation/MapScroll.h"

float StickyTitle::X(float start, float end, float width, float visibleLeft) {
    const float first = start + kMargin;
    const float last = std::max(first, end - width - kMargin);
    return std::clamp(visibleLeft + kMargin, first, last);
}

void StickyTitle::Update() {
    // The content starts at the screen's left edge, so the offset is the edge along it.
    if (scroll) object().localPosition.x = X(start, end, width, scroll->offset);
}
