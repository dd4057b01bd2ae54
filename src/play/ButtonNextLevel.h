#pragma once
#include <string>

#include "shell/MyButton.h"

// Goes on to the level after the one just played, through the screen fade. Greyed out when
// there is no such level, so the last level never leads into a level that cannot start.
class ButtonNextLevel : public MyButton {
public:
    // Where the level files are; empty skips the check.
    std::string levelsDirectory;

    void Start() override;
    void OnButtonClick() override;
    bool NextLevelExists() const;
};
