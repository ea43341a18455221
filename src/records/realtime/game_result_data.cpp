/*
 * Builds the text of a result claim; the two local flags are left out.
 */
#include "records/realtime/game_result_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string GameResultData::ToString() const { return "Result: " + RecordText::Enum(Result); }

} // namespace QuendraNetwork
