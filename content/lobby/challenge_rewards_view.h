#pragma once

namespace Quendra {

class ChallengeRewardsPanel;
namespace UI {
class RectTransform;
}

// The challenge rewards popup: the star bar with its gift markers and the list of milestones.
ChallengeRewardsPanel* BuildChallengeRewardsView(UI::RectTransform* parent);

} // namespace Quendra
