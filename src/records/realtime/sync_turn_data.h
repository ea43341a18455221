#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/realtime/sync_mismatch_type.h"
#include "records/realtime/transform_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The ball snapshot at the end of a turn: sent by the client that played it, applied by the other.
struct SyncTurnData : WireRecord<SyncTurnData> {
    // Player id of the side whose turn it was.
    std::string CurrentPlayerID;
    // One entry per ball, in the table's ball order.
    std::vector<TransformData> BallArray;
    // Local only; never set by any operation.
    SyncMismatchType MismatchType = SyncMismatchType::OK;

    SyncTurnData() = default;
    SyncTurnData(std::string currentPlayerId, std::vector<TransformData> ballArray)
        : CurrentPlayerID(std::move(currentPlayerId)), BallArray(std::move(ballArray)) {}

    static constexpr std::string_view RecordName = "SyncTurnData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&SyncTurnData::CurrentPlayerID),
                               WireForm::Field(&SyncTurnData::BallArray));
    }

    // Compares with this record as the reference: player ids, list lengths, then each own entry with
    // the first entry of `other` that has its ID. The first difference decides.
    SyncMismatchType IsEqualTo(const SyncTurnData& other) const;
    // Each entry's text on a line of its own.
    std::string ToString() const;
};

} // namespace QuendraNetwork
