/*
 * Leads on from the current level: to the next one by raising the stored number and reloading, or
 * to the map when no next level file is found. Start sets the label by the same test the click
 * uses.
 */
#include "play/dialogs/ButtonNextLevel.h"

#include <filesystem>

#include "chain/level/LevelLoader.h"
#include "platform/Object.h"
#include "shell/navigation/SceneNavigation.h"
#include "shell/prefs/LevelController.h"
#include "shell/ui/UiText.h"

void ButtonNextLevel::Start() {
    MyButton::Start();
    if (auto* label = object().GetComponentInChildren<UiText>()) label->SetText(Label());
}

bool ButtonNextLevel::NextLevelExists() const {
    if (levelsDirectory.empty()) return true;
    int next = LevelController::GetCurrentLevel() + 1;
    std::error_code error;
    // A lookup that fails with an error counts as no next level, since this overload returns false
    // rather than throwing.
    return std::filesystem::exists(
        std::filesystem::path(levelsDirectory) / (LevelLoader::AssetName(next) + ".json"), error);
}

std::string ButtonNextLevel::Label() const {
    if (!NextLevelExists()) return kFinishLabel;
    return "Level " + std::to_string(LevelController::GetCurrentLevel() + 1);
}

void ButtonNextLevel::OnButtonClick() {
    MyButton::OnButtonClick();
    // The chosen level changes only with a change of scene that is really going to happen.
    if (SceneNavigation::IsPending()) return;
    // Tested before the stored level is raised, so finishing the last level leaves its number
    // unchanged.
    if (!NextLevelExists()) {
        SceneNavigation::Load(*this, kMapScene, true);
        return;
    }
    LevelController::SetCurrentLevel(LevelController::GetCurrentLevel() + 1);
    SceneNavigation::Reload(*this, true);
}
