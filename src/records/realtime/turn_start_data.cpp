/*
 * Formats a turn announcement as log text, with the player's side as text.
 */
#include "records/realtime/turn_start_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string TurnStartData::ToString() const {
    return "TurnStartData: Turn: " + std::to_string(TurnNumber) + " CurrentPlayer: " + RecordText::Enum(CurrentPlayer);
}

} // namespace QuendraNetwork
