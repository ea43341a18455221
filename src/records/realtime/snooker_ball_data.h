/*
 * Holds the state of one ball and lists its fields once, for both the encoding and the
 * field-by-field comparison of the snooker rule records.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <tuple>

#include "records/realtime/ball_state.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// One snooker ball of the rules' ball lists.
struct SnookerBallData : WireRecord<SnookerBallData> {
    std::int32_t BallId = 0;
    // A ball starts on the table with no re-spot pending.
    BallState SnookerBallState = BallState::OnTable;
    // A re-spot of the ball is pending.
    bool RespotRequest = false;

    SnookerBallData() = default;
    SnookerBallData(std::int32_t ballId, BallState snookerBallState, bool respotRequest)
        : BallId(ballId), SnookerBallState(snookerBallState), RespotRequest(respotRequest) {}

    static constexpr std::string_view RecordName = "SnookerBallData";
    static constexpr auto WireFields() {
        // A field left out here would be neither sent nor compared, so two differing balls would
        // count as equal.
        return std::make_tuple(WireForm::Field(&SnookerBallData::BallId),
                               WireForm::Field(&SnookerBallData::SnookerBallState),
                               WireForm::Field(&SnookerBallData::RespotRequest));
    }
};

} // namespace QuendraNetwork
