/*
 * Compares two snooker turn states through the comparison shared by the rule records.
 */
#include "records/realtime/snooker_rule_data.h"

#include "records/realtime/rule_data_comparison.h"

namespace QuendraNetwork {

SyncMismatchType SnookerRuleData::IsEqualTo(const SnookerRuleData& other) const {
    return RuleDataComparison::Compare(*this, other);
}

} // namespace QuendraNetwork
