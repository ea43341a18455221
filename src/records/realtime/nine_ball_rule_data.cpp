/*
 * Passes two nine-ball rule records to the shared RuleDataComparison and returns its verdict
 * unchanged.
 */
#include "records/realtime/nine_ball_rule_data.h"

#include "records/realtime/rule_data_comparison.h"

namespace QuendraNetwork {

SyncMismatchType NineBallRuleData::IsEqualTo(const NineBallRuleData& other) const {
    return RuleDataComparison::Compare(*this, other);
}

} // namespace QuendraNetwork
