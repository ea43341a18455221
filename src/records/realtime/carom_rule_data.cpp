/*
 * Hands the comparison of two carom rule records to the shared RuleDataComparison code.
 */
#include "records/realtime/carom_rule_data.h"

#include "records/realtime/rule_data_comparison.h"

namespace QuendraNetwork {

SyncMismatchType CaromRuleData::IsEqualTo(const CaromRuleData& other) const {
    return RuleDataComparison::Compare(*this, other);
}

} // namespace QuendraNetwork
