#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "frame/settings/player_pref_constants.h"

namespace Quendra {

// One step of one set, kept under "ChallengeIdentifier" as plain JSON to reopen that step in the lobby.
struct ChallengeIdentifier {
    int ChallengeIndex = 0;
    int StepIndex = 0;

    ChallengeIdentifier() = default;
    ChallengeIdentifier(int challengeIndex, int stepIndex) : ChallengeIndex(challengeIndex), StepIndex(stepIndex) {}

    static constexpr std::string_view kSettingsKey = PlayerPrefConstants::PREFS_KEY_CHALLENGE_IDENTIFIER;
    // {"ChallengeIndex":1,"StepIndex":4}
    std::string ToJson() const;
    // Null for a text that is not such a record.
    static std::optional<ChallengeIdentifier> FromJson(std::string_view text);
    // The stored identifier, and storing one.
    static std::optional<ChallengeIdentifier> Load();
    void Store() const;
};

} // namespace Quendra
