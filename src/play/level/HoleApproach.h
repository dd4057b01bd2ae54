#pragma once

// Watches how far a path's leading ball is from the hole and says when to warn: once as the
// ball comes within `kNear`, and again only after it has been pushed back beyond `kClear`
// (a roll-back, a push-back, or a new chain after the old one was cleared).
class HoleApproach {
public:
    static constexpr float kNear = 3.0f;
    static constexpr float kClear = 4.0f;

    // True on the step the leading ball comes near; `distance` is what is left of its path.
    bool Update(float distance);
    bool IsNear() const { return near_; }

private:
    bool near_ = false;
    bool armed_ = true;
};
