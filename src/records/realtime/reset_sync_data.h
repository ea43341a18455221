#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/realtime/transform_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The game server's realignment state for a client that rejoined or fell out of step; only received.
struct ResetSyncData : WireRecord<ResetSyncData> {
    // The player whose turn it is.
    std::string CurrentPlayerID;
    std::vector<TransformData> BallArray;
    // Scores, used only in the log text.
    std::int32_t CurrentPlayerScore = 0;
    std::int32_t OtherPlayerScore = 0;
    // Turn number to take over.
    std::int32_t TurnNumber = 0;
    // State ids (and the snapshot-sent flag) the state machine takes on a full reset.
    std::int32_t CurrentGameState = 0;
    std::int32_t PreviousGameState = 0;
    bool SyncSent = false;

    ResetSyncData() = default;
    ResetSyncData(std::string currentPlayerId, std::vector<TransformData> ballArray, std::int32_t currentPlayerScore,
                  std::int32_t otherPlayerScore, std::int32_t turnNumber, std::int32_t currentGameState,
                  std::int32_t previousGameState, bool syncSent)
        : CurrentPlayerID(std::move(currentPlayerId)),
          BallArray(std::move(ballArray)),
          CurrentPlayerScore(currentPlayerScore),
          OtherPlayerScore(otherPlayerScore),
          TurnNumber(turnNumber),
          CurrentGameState(currentGameState),
          PreviousGameState(previousGameState),
          SyncSent(syncSent) {}

    static constexpr std::string_view RecordName = "ResetSyncData";
    static constexpr auto WireFields() {
        return std::make_tuple(
            WireForm::Field(&ResetSyncData::CurrentPlayerID), WireForm::Field(&ResetSyncData::BallArray),
            WireForm::Field(&ResetSyncData::CurrentPlayerScore), WireForm::Field(&ResetSyncData::OtherPlayerScore),
            WireForm::Field(&ResetSyncData::TurnNumber), WireForm::Field(&ResetSyncData::CurrentGameState),
            WireForm::Field(&ResetSyncData::PreviousGameState), WireForm::Field(&ResetSyncData::SyncSent));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
