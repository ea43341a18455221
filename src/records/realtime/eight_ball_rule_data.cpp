/*
 * Passes two eight-ball rule records to the RuleDataComparison code that the carom record also
 * uses.
 */
#include "records/realtime/eight_ball_rule_data.h"

#include "records/realtime/rule_data_comparison.h"

namespace QuendraNetwork {

SyncMismatchType EightBallRuleData::IsEqualTo(const EightBallRuleData& other) const {
    return RuleDataComparison::Compare(*this, other);
}

} // namespace QuendraNetwork
