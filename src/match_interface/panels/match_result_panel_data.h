#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Quendra {

// The figures of one match result, made by the hub at game over from the game-over record.
struct MatchResultPanelData {
    std::vector<std::pair<std::string, int>> Rewards;
    std::string ThisPlayerName, OtherPlayerName;
    int ThisPlayerScore = 0, OtherPlayerScore = 0;
    double CurrentElo = 0.0;
    int CurrentExperience = 0;
    std::string DivisionName;
    bool IsWon = false;
    std::string EnteredDivisionName;
    int PreviousExperience = 0;
    double PreviousElo = 0.0;

    std::string ToString() const;
};

} // namespace Quendra
