/*
 * Converts the identifier to a small JSON record and back, and keeps it in the shared settings
 * store. Store writes the text that Load parses through FromJson, so the two field names must
 * match in ToJson and FromJson.
 */
#include "modes/challenges/challenge_identifier.h"

#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "platform/json/json_value.h"
#include "platform/storage/settings_store.h"

namespace Quendra {

std::string ChallengeIdentifier::ToJson() const {
    return "{\"ChallengeIndex\":" + std::to_string(ChallengeIndex) + ",\"StepIndex\":" + std::to_string(StepIndex) +
           "}";
}

std::optional<ChallengeIdentifier> ChallengeIdentifier::FromJson(std::string_view text) {
    JsonDocument document;
    std::string error;
    if (!Json::Parse(text, JsonOptions{}, document, error) || !document.Root().IsObject()) return std::nullopt;
    const auto set = document.Root().Find("ChallengeIndex");
    const auto step = document.Root().Find("StepIndex");
    // Both fields must be present and integers; a missing one gives null, not the default 0.
    if (!set || !step || !set->IsNumberInteger() || !step->IsNumberInteger()) return std::nullopt;
    return ChallengeIdentifier(static_cast<int>(set->GetInt64()), static_cast<int>(step->GetInt64()));
}

std::optional<ChallengeIdentifier> ChallengeIdentifier::Load() {
    const std::string text = SettingsStore::Shared().GetString(std::string(kSettingsKey));
    // Empty text returns null without a log line; text that fails to parse is logged.
    if (text.empty()) return std::nullopt;
    auto id = FromJson(text);
    if (!id) Logger::LogError("The stored challenge identifier is unreadable: " + text);
    return id;
}

void ChallengeIdentifier::Store() const {
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(std::string(kSettingsKey), ToJson());
    store.Save();
}

} // namespace Quendra
