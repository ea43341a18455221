/*
 * Compares two eight-ball rule records through RuleDataComparison, which carom rule records use as
 * well.
 */
#include "realtime/records/eight_ball_rule_data.h"

#include "realtime/records/rule_data_comparison.h"

namespace QuendraNetwork {

SyncMismatchType EightBallRuleData::IsEqualTo(const EightBallRuleData& other) const {
    return RuleDataComparison::Compare(*this, other);
}

} // namespace QuendraNetwork
