/*
 * Reads the shipped tutorial text into steps anew on each call.
 */
#include "content/tutorial/built_in_tutorial.h"

namespace Quendra {

std::map<int, std::vector<TutorialStep>> BuiltInTutorial::Modules() { return TutorialStepReader::Read(TutorialData()); }

} // namespace Quendra
