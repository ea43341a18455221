/*
 * Writes a turn's start as text: the turn number, then the current player.
 */
#include "realtime/records/turn_start_data.h"

#include "realtime/records/record_text.h"

namespace QuendraNetwork {

std::string TurnStartData::ToString() const {
    return "TurnStartData: Turn: " + std::to_string(TurnNumber) + " CurrentPlayer: " + RecordText::Enum(CurrentPlayer);
}

} // namespace QuendraNetwork
