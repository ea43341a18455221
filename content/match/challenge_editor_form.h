#pragma once
#include <filesystem>
#include "records/web/challenge_item_type.h"

namespace Quendra {

class ChallengeEditorPanel;
class TestClientIngame;

// The developer set-up of the challenge authoring tool in a loaded match scene: the test client of the
// set, and the form over the match on its own canvas, editing "challengeData.txt" in `dataFolder`.
struct ChallengeEditorForm {
    static ChallengeEditorPanel* Attach(QuendraService::ChallengeItemType set, const std::filesystem::path& dataFolder);
};

} // namespace Quendra
