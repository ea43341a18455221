#pragma once
#include <optional>
#include <string_view>
#include <tuple>

#include "records/realtime/snooker_rule_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The game server's full-state recovery of a snooker match: the rule record and the realignment state.
// Only received.
struct SnookerSyncData : WireRecord<SnookerSyncData> {
    std::optional<QuendraNetwork::SnookerRuleData> SnookerRuleData;
    std::optional<QuendraNetwork::ResetSyncData> ResetSyncData;

    SnookerSyncData() = default;
    SnookerSyncData(QuendraNetwork::SnookerRuleData ruleData, QuendraNetwork::ResetSyncData resetSyncData)
        : SnookerRuleData(std::move(ruleData)), ResetSyncData(std::move(resetSyncData)) {}

    static constexpr std::string_view RecordName = "SnookerSyncData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&SnookerSyncData::SnookerRuleData),
                               WireForm::Field(&SnookerSyncData::ResetSyncData));
    }
};

} // namespace QuendraNetwork
