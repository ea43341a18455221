/*
 * Renders the game-over record as text, with the shared figures first and this record's own fields
 * after them.
 */
#include "records/realtime/game_over_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

// Result is not among the lines added here. The last line passes its own width of 18, so changing
// kWidth leaves it as it is.
std::string GameOverData::ToString() const {
    constexpr std::size_t kWidth = 20;
    return FiguresText() + RecordText::Line("P1 FiveMatchCount", std::to_string(P1FiveMatchCount), kWidth) +
           RecordText::Line("P2 FiveMatchCount", std::to_string(P2FiveMatchCount), kWidth) +
           RecordText::Line("P1 P1FiveMatchWon", RecordText::Flag(P1FiveMatchWon), kWidth) +
           RecordText::Line("P2 P2FiveMatchWon", RecordText::Flag(P2FiveMatchWon), kWidth) +
           RecordText::Line("Normal finished", RecordText::Flag(NormalFinished), 18);
}

} // namespace QuendraNetwork
