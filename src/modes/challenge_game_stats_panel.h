#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace Quendra {

// One statistics block of a challenge step: time left, and where the block has them, shots left and score.
class ChallengeGameStatsPanel : public KorvelBehaviour {
public:
    ChallengeGameStatsPanel() = default;
    ChallengeGameStatsPanel(const ChallengeGameStatsPanel& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> TimeLeftTitleText, TimeLeftText;
    // Absent on the blocks without them.
    Ref<UI::Text> ShotsLeftTitleText, ShotsLeftText, CurrentScoreText;

    void UpdateTexts(int timeLeft, int shotsLeft, int currentScore);
};

} // namespace Quendra
