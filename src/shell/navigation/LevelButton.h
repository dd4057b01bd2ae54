#pragma once
#include "platform/Ref.h"
#include "platform/Template.h"
#include "shell/ui/ButtonBehaviour.h"

class ButtonLook;
class Object;
class UiText;

// One level on the map: locked (greyed, not clickable), completed (with its stars and best
// score) or the newest playable level (marked by the star effect). A click plays the level.
class LevelButton : public ButtonBehaviour {
public:
    int level = 0;
    UiText* levelText = nullptr;
    Ref<Object> stars;
    Ref<Object> star1, star2, star3;
    // Shown under a completed level that has a best score.
    Ref<UiText> bestScoreText;
    // Shown over the stars when they were earned at relaxed speed.
    Ref<Object> relaxedMark;
    Template starEffect;

    void Start() override;
    void OnButtonClick() override;
    void OnClick();

    // How many of the three stars a completed level shows for its stored stars.
    static int StarsShown(int storedStars);
};
