/*
 * Labels the button once at start with its destination and decides that destination again on each
 * click. Progress holds the current level, which moves up only when the next level's file is found
 * or no folder is set.
 */
#include "play/dialogs/NextLevelButton.h"

#include <filesystem>

#include "chain/level/LevelLoader.h"
#include "platform/Object.h"
#include "shell/navigation/SceneNavigation.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/UiText.h"

void NextLevelButton::Start() {
    ButtonBehaviour::Start();
    if (auto* label = object().GetComponentInChildren<UiText>()) label->SetText(Label());
}

bool NextLevelButton::NextLevelExists() const {
    if (levelsDirectory.empty()) return true;
    int next = Progress::GetCurrentLevel() + 1;
    std::error_code error;
    // Errors come back as false instead of an exception, which turns the button into the way to
    // the map.
    return std::filesystem::exists(
        std::filesystem::path(levelsDirectory) / (LevelLoader::AssetName(next) + ".json"), error);
}

// With level 7 current and a file for 8, this gives "Level 8"; without that file, kFinishLabel.
std::string NextLevelButton::Label() const {
    if (!NextLevelExists()) return kFinishLabel;
    return "Level " + std::to_string(Progress::GetCurrentLevel() + 1);
}

void NextLevelButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    // The chosen level changes only with a change of scene that is really going to happen.
    if (SceneNavigation::IsPending(engine())) return;
    if (!NextLevelExists()) {
        SceneNavigation::Load(*this, kMapScene, true);
        return;
    }
    // Stored before the reload is requested, so the number is already raised when the scene starts
    // again.
    Progress::SetCurrentLevel(Progress::GetCurrentLevel() + 1);
    SceneNavigation::Reload(*this, true);
}
