#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/ui/BackKeyScreen.h"

class Guide;

// The content of a hint overlay: a card with a picture and a short text over the dimmed
// field. While it is up the chains hold still and shots wait; the player closes it with its
// button or the back key, and the guide records that it was seen.
class GuideCard : public Component, public BackKeyScreen {
public:
    Ref<Guide> guide;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Close();

    bool BackKeyScreenUp() const override;
    int BackKeyScreenLayer() const override;
    void OnBackKey() override { Close(); }
};
