#pragma once
#include <optional>
#include <string_view>
#include <tuple>

#include "records/realtime/nine_ball_rule_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The game server's full-state recovery of a nine-ball match: the rule record and the realignment state.
// Only received.
struct NineBallSyncData : WireRecord<NineBallSyncData> {
    std::optional<QuendraNetwork::NineBallRuleData> NineBallRuleData;
    std::optional<QuendraNetwork::ResetSyncData> ResetSyncData;

    NineBallSyncData() = default;
    NineBallSyncData(QuendraNetwork::NineBallRuleData ruleData, QuendraNetwork::ResetSyncData resetSyncData)
        : NineBallRuleData(std::move(ruleData)), ResetSyncData(std::move(resetSyncData)) {}

    static constexpr std::string_view RecordName = "NineBallSyncData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&NineBallSyncData::NineBallRuleData),
                               WireForm::Field(&NineBallSyncData::ResetSyncData));
    }
};

} // namespace QuendraNetwork
