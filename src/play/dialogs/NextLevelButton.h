#pragma once
#include <string>

#include "shell/ui/ButtonBehaviour.h"

// The way on after a won level, through the screen fade, labelled with where it leads: the
// next level by its number, or, after the last level, back to the map to see it all done.
class NextLevelButton : public ButtonBehaviour {
public:
    static constexpr const char* kFinishLabel = "Finish";
    static constexpr int kMapScene = 1;

    // Where the level files are; empty skips the check.
    std::string levelsDirectory;

    void Start() override;
    void OnButtonClick() override;
    bool NextLevelExists() const;
    std::string Label() const;
};
