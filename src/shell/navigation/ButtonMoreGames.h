#pragma once
#include <string>

#include "shell/core/ShellSettings.h"
#include "shell/ui/MyButton.h"

// Opens the store page of another game. Each button names the setting that holds its address
// (the second more-games button uses ShellSettings::kMoreGamesUrl2); an empty address hides
// the button.
class ButtonMoreGames : public MyButton {
public:
    std::string urlSetting = ShellSettings::kMoreGamesUrl1;

    void Start() override;
    void OnButtonClick() override;
};
