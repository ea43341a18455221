#pragma once

namespace Quendra {

class ChallengesPanel;
namespace UI {
class RectTransform;
}

// The challenges page: one card per challenge set with its description and resume hint, and the
// ticket information button.
ChallengesPanel* BuildChallengesView(UI::RectTransform* parent);

} // namespace Quendra
