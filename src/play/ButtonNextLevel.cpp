/*
 * Raises the stored current level by one and reloads the scene, unless a scene change is already
 * pending. At start the button is disabled when the next level's JSON file is not found.
 */
#include "play/ButtonNextLevel.h"

#include <filesystem>

#include "chain/LevelLoader.h"
#include "shell/LevelController.h"
#include "shell/SceneNavigation.h"
#include "shell/UiButton.h"

void ButtonNextLevel::Start() {
    MyButton::Start();
    if (button && !NextLevelExists()) button->interactable = false;
}

bool ButtonNextLevel::NextLevelExists() const {
    if (levelsDirectory.empty()) return true;
    int next = LevelController::GetCurrentLevel() + 1;
    std::error_code error;
    // Passing an error_code makes a failed lookup return false instead of throwing, so the button
    // is then disabled.
    return std::filesystem::exists(
        std::filesystem::path(levelsDirectory) / (LevelLoader::AssetName(next) + ".json"), error);
}

void ButtonNextLevel::OnButtonClick() {
    MyButton::OnButtonClick();
    // The chosen level changes only with a change of scene that is really going to happen.
    if (SceneNavigation::IsPending()) return;
    LevelController::SetCurrentLevel(LevelController::GetCurrentLevel() + 1);
    SceneNavigation::Reload(*this, true);
}
