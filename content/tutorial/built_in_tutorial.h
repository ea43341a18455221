#pragma once
#include <map>
#include <string>
#include <vector>
#include "modes/tutorial_step.h"

namespace Quendra {

// The tutorial steps shipped with the game ("tutorialData").
struct BuiltInTutorial {
    static std::string TutorialData();
    // The shipped steps read into their modules.
    static std::map<int, std::vector<TutorialStep>> Modules();
};

} // namespace Quendra
