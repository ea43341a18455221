/*
 * Holds the scores and outcome of one round for two players, and lists them in a field tuple that
 * the shared record base works from.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// A round result of the game-over family; no operation carries it.
struct RoundOverData : WireRecord<RoundOverData> {
    bool Win = false;
    std::int32_t P1RoundScore = 0;
    std::int32_t P2RoundScore = 0;
    std::int32_t P1Score = 0;
    std::int32_t P2Score = 0;

    RoundOverData() = default;
    // Four neighbouring parameters share one type, so swapped scores would compile: both round
    // scores come first, then both scores.
    RoundOverData(bool win, std::int32_t p1RoundScore, std::int32_t p2RoundScore, std::int32_t p1Score,
                  std::int32_t p2Score)
        : Win(win), P1RoundScore(p1RoundScore), P2RoundScore(p2RoundScore), P1Score(p1Score), P2Score(p2Score) {}

    static constexpr std::string_view RecordName = "RoundOverData";
    static constexpr auto WireFields() {
        using R = RoundOverData;
        using WireForm::Field;
        // This order is the wire order, so moving an entry changes the encoding.
        return std::make_tuple(Field(&R::Win), Field(&R::P1RoundScore), Field(&R::P2RoundScore), Field(&R::P1Score),
                               Field(&R::P2Score));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
