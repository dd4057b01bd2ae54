#pragma once
#include "platform/Component.h"

class Object;

// Scrolls the map's content sideways by dragging or with the mouse wheel, with a little glide
// after a flick. A drag longer than a few pixels takes the press away from the level buttons.
// Sits on the content object; `offset` is how far the content has moved left from its start.
class MapScroll : public Component {
public:
    static constexpr float kDragThreshold = 0.08f;  // world units before a press becomes a drag
    static constexpr float kWheelStep = 1.2f;       // world units per wheel notch
    static constexpr float kGlideDamping = 5.0f;    // per second

    float contentWidth = 0;  // world units
    float offset = 0;

    void Update() override;
    // The largest offset that still keeps the content's end on screen.
    float MaxOffset() const;
    void SetOffset(float value);
    bool IsDragging() const { return dragging_; }

private:
    float VisibleHalfWidth() const;
    bool IsInContent(const Object& o) const;
    void Place();

    bool tracking_ = false;
    bool dragging_ = false;
    float pressX_ = 0, lastX_ = 0, pressOffset_ = 0;
    float velocity_ = 0;
};
