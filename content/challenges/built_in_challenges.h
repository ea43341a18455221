#pragma once
#include <memory>
#include <string>
#include "modes/challenges/challenge_data_reader.h"

namespace Quendra {

// The challenge document shipped with the game and the real tables its balls are checked against.
struct BuiltInChallenges {
    static std::string DefaultChallengeData();
    // A ball fits when its centre lies on the bed of its game's table, with its centre off the pockets' holes.
    static bool FitsTable(QuendraService::GameType game, int ballId, Vector3 position);
    // Reads a document against the real tables.
    static UI::ChallengeData Read(const std::string& text);
    // The built-in set played on a game type's table, entered at a step; null when there is none.
    static std::shared_ptr<UI::ChallengeGameData> GameFor(QuendraService::GameType game, int stepIndex);
};

} // namespace Quendra
