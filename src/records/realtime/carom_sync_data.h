#pragma once
#include <optional>
#include <string_view>
#include <tuple>

#include "records/realtime/carom_rule_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The game server's full-state recovery of a carom and three-cushion match: the rule record and the realignment state.
// Only received.
struct CaromSyncData : WireRecord<CaromSyncData> {
    std::optional<QuendraNetwork::CaromRuleData> CaromRuleData;
    std::optional<QuendraNetwork::ResetSyncData> ResetSyncData;

    CaromSyncData() = default;
    CaromSyncData(QuendraNetwork::CaromRuleData ruleData, QuendraNetwork::ResetSyncData resetSyncData)
        : CaromRuleData(std::move(ruleData)), ResetSyncData(std::move(resetSyncData)) {}

    static constexpr std::string_view RecordName = "CaromSyncData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&CaromSyncData::CaromRuleData),
                               WireForm::Field(&CaromSyncData::ResetSyncData));
    }
};

} // namespace QuendraNetwork
