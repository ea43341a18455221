/*
 * Builds the log text of a session start.
 */
#include "records/realtime/start_settings_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string StartSettingsData::ToString() const {
    // std::to_string takes the one-byte TurnIndex as an int, so 0 prints as a digit, not as a raw
    // character.
    return RecordText::Enum(PlayerClientType) + " TurnIndex: " + std::to_string(TurnIndex) +
           " GameType: " + RecordText::Enum(TheGameType) + " MatchType: " + RecordText::Enum(TheMatchType) +
           " ServerInfo: " + ServerInfo + " SessionId: " + std::to_string(SessionId);
}

} // namespace QuendraNetwork
