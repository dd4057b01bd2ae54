#pragma once
#include <functional>

#include "platform/Component.h"

// What the music and sound toggle buttons (and the pause dialog's switches) do: show whether
// their setting is on and flip it when clicked. The button that owns it plays its own click
// first and draws the picture it is told.
class SettingToggle : public Component {
  public:
    enum class Setting { Music, Sound };

    explicit SettingToggle(Setting which) : setting(which) {}

    Setting setting;
    bool isOn = true;
    // Told the state to show whenever it may have changed.
    std::function<void(bool on)> onPictureChanged;

    // Reads the setting on the first frame.
    void Start() override;
    // Flips and stores the setting, applies it, then plays the default click (heard only
    // when sound is on afterwards).
    void OnClick();

  private:
    void ShowState();
};
