#pragma once
// The property the charge report fuzzing checks on any text, shared by the fuzz target and the corpus test:
// the stored report and the server's answer to it read without throwing or crashing, and what reads writes a
// text that reads back to the same text.
#include "tests/src/web/records_a/json_round_trip_check.h"
#include "records/web/charge_amount_request.h"
#include "records/web/charge_amount_response.h"

#include <string>
#include <string_view>

namespace ChargeReportFuzz {

inline std::string CheckChargeRecords(std::string_view text, int& parsed) {
    return JsonFuzz::FirstUnstableRecord<QuendraService::ChargeAmountRequest, QuendraService::ChargeAmountResponse>(
        text, parsed);
}

} // namespace ChargeReportFuzz
