/*
 * Numbers a map button by its place among its siblings and dresses it by comparing that number
 * with the unlocked level. A click stores the level as current and then loads the level scene. The
 * run state's ruby box flag is set along the way.
 */
#include "shell/navigation/LevelButton.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/core/RunState.h"
#include "shell/navigation/SceneNavigation.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/ButtonLook.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiText.h"

namespace {
constexpr int kLevelScene = 2;
}

int LevelButton::StarsShown(int storedStars) {
    // Values out of range show no stars instead of being clamped: 3 gives 3, but 4 and -1 give 0.
    return storedStars >= 1 && storedStars <= 3 ? storedStars : 0;
}

void LevelButton::Start() {
    ButtonBehaviour::Start();
    if (Object* parent = object().Parent()) {
        const auto& siblings = parent->Children();
        // Child order is the level order: the first child is level 1. Inserting or moving a child
        // renumbers those after it.
        level = static_cast<int>(std::find(siblings.begin(), siblings.end(), &object()) -
                                 siblings.begin()) +
                1;
    }
    if (levelText) levelText->SetText(std::to_string(level));
    int unlocked = Progress::GetUnlockLevel();
    if (level > unlocked) {
        if (auto* look = object().GetComponent<ButtonLook>()) look->SetActiveSprite(false);
    } else if (level < unlocked) {
        if (stars) stars->SetActive(true);
        int shown = StarsShown(Progress::GetNumStar(level, 1));
        const Ref<Object>* each[] = {&star1, &star2, &star3};
        for (int i = 0; i < 3; ++i) {
            // With 2 stars shown, star1 and star2 go on and star3 goes off.
            if (*each[i]) (*each[i])->SetActive(i < shown);
        }
        if (relaxedMark) relaxedMark->SetActive(Progress::HasRelaxedStars(level));
        int best = Progress::GetBestScore(level);
        if (bestScoreText && best > 0) {
            bestScoreText->SetText(std::to_string(best));
            bestScoreText->object().SetActive(true);
        }
    } else {
        if (starEffect) {
            scene().Instantiate(starEffect, object().Position() + Vec3(0, 0, -1), 0, &object());
        }
        // Cleared when the map builds the newest level's button; a click decides it anew.
        RunState::Of(engine()).rubyBoxOn = false;
        // The keys start on the level the player is at.
        if (button) button->mainButton = true;
    }
}

void LevelButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    OnClick();
}

void LevelButton::OnClick() {
    // During a scene change already under way the choice must not change behind the fade.
    if (SceneNavigation::IsPending(engine())) return;
    Progress::SetCurrentLevel(level);
    SceneNavigation::Load(*this, kLevelScene, true);
    // True only from the newest level on: with level 8 unlocked, playing 5 gives false and 8 gives
    // true.
    RunState::Of(engine()).rubyBoxOn = Progress::GetCurrentLevel() >= Progress::GetUnlockLevel();
}
