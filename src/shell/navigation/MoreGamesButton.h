#pragma once
#include <string>

#include "shell/core/ShellSettings.h"
#include "shell/ui/ButtonBehaviour.h"

// Opens the store page of another game. Each button names the setting that holds its address
// (the second more-games button uses ShellSettings::kMoreGamesUrl2); an empty address hides
// the button.
class MoreGamesButton : public ButtonBehaviour {
public:
    std::string urlSetting = ShellSettings::kMoreGamesUrl1;

    void Start() override;
    void OnButtonClick() override;
};
