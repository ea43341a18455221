/*
 * Lays out a round result for the log as a heading and aligned lines.
 */
#include "records/realtime/round_over_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string RoundOverData::ToString() const {
    constexpr std::size_t kWidth = 19;
    // Line ends each row with a break, so the text ends with one too.
    return "RoundOverData: \n" + RecordText::Line("P1 RoundScore", std::to_string(P1RoundScore), kWidth) +
           RecordText::Line("P2 RoundScore", std::to_string(P2RoundScore), kWidth) +
           RecordText::Line("P1 Score", std::to_string(P1Score), kWidth) +
           RecordText::Line("P2 Score", std::to_string(P2Score), kWidth) +
           RecordText::Line("Win", RecordText::Flag(Win), kWidth);
}

} // namespace QuendraNetwork
