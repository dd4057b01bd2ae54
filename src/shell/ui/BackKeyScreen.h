#pragma once

// Something drawn over the scene that owns the back key while it is up: a video, a hint card,
// a dialog. Of all the screens that are up, the one drawn on top takes the press.
class BackKeyScreen {
public:
    virtual ~BackKeyScreen() = default;

    virtual bool BackKeyScreenUp() const = 0;
    // The drawing layer; between screens on one layer the one added last is on top.
    virtual int BackKeyScreenLayer() const = 0;
    virtual void OnBackKey() = 0;
};
