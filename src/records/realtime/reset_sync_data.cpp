/*
 * Builds the one-line log text of a realignment state.
 */
#include "records/realtime/reset_sync_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string ResetSyncData::ToString() const {
    // BallArray is left out, state ids print as plain numbers, and the turn number comes before
    // the scores, unlike the wire order.
    return "CurrentPlayerId: " + CurrentPlayerID + ", TurnNumber: " + std::to_string(TurnNumber) +
           ", CurrentPlayerScore: " + std::to_string(CurrentPlayerScore) +
           ", OtherPlayerScore: " + std::to_string(OtherPlayerScore) +
           ", CurrentGameState: " + std::to_string(CurrentGameState) +
           ", PreviousGameState: " + std::to_string(PreviousGameState) + ", SyncSent: " + RecordText::Flag(SyncSent);
}

} // namespace QuendraNetwork
