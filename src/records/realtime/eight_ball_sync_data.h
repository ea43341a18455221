#pragma once
#include <optional>
#include <string_view>
#include <tuple>

#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The game server's full-state recovery of a eight-ball match: the rule record and the realignment state.
// Only received.
struct EightBallSyncData : WireRecord<EightBallSyncData> {
    std::optional<QuendraNetwork::EightBallRuleData> EightBallRuleData;
    std::optional<QuendraNetwork::ResetSyncData> ResetSyncData;

    EightBallSyncData() = default;
    EightBallSyncData(QuendraNetwork::EightBallRuleData ruleData, QuendraNetwork::ResetSyncData resetSyncData)
        : EightBallRuleData(std::move(ruleData)), ResetSyncData(std::move(resetSyncData)) {}

    static constexpr std::string_view RecordName = "EightBallSyncData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&EightBallSyncData::EightBallRuleData),
                               WireForm::Field(&EightBallSyncData::ResetSyncData));
    }
};

} // namespace QuendraNetwork
