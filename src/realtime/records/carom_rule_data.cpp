/*
 * Compares two carom rule records by handing both to the shared RuleDataComparison.
 */
#include "realtime/records/carom_rule_data.h"

#include "realtime/records/rule_data_comparison.h"

namespace QuendraNetwork {

SyncMismatchType CaromRuleData::IsEqualTo(const CaromRuleData& other) const {
    return RuleDataComparison::Compare(*this, other);
}

} // namespace QuendraNetwork
