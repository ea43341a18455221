/*
 * Writes a game result as text, with a label before it.
 */
#include "realtime/records/game_result_data.h"

#include "realtime/records/record_text.h"

namespace QuendraNetwork {

std::string GameResultData::ToString() const { return "Result: " + RecordText::Enum(Result); }

} // namespace QuendraNetwork
