/*
 * Writes the three numbers of a challenge step into their texts as plain decimals, skipping a text
 * the block does not have.
 */
#include "modes/challenge_game_stats_panel.h"

#include <string>

namespace Quendra {

void ChallengeGameStatsPanel::UpdateTexts(int timeLeft, int shotsLeft, int currentScore) {
    if (UI::Text* time = TimeLeftText.Get()) time->SetText(std::to_string(timeLeft));
    if (UI::Text* shots = ShotsLeftText.Get()) shots->SetText(std::to_string(shotsLeft));
    if (UI::Text* score = CurrentScoreText.Get()) score->SetText(std::to_string(currentScore));
}

} // namespace Quendra
