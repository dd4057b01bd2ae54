#pragma once
#include "platform/Ref.h"
#include "platform/TextureId.h"
#include "shell/ui/ButtonBehaviour.h"

class Object;
class UiImage;

// A toggle: each click flips `isOn` and shows the matching picture. `offMark` (a slash over
// the icon, say) is shown while off.
class ToggleButton : public ButtonBehaviour {
public:
    bool isOn = true;
    TextureId on;
    TextureId off;
    UiImage* image = nullptr;
    Ref<Object> offMark;

    void Start() override;
    void OnButtonClick() override;
    void UpdateSprite();
};
