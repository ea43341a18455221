/*
 * Extends the shared game-over figures with a result, five-match counters and a finish flag. The
 * figures come from one base and the wire handling from the other, and WireFields joins both sets
 * of fields into one list.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "records/realtime/game_over_figures.h"
#include "records/realtime/wire_record.h"
#include "records/web/game_result_type.h"

namespace QuendraNetwork {

// An older game-over record of the same family; no operation carries it.
struct GameOverData : GameOverFigures, WireRecord<GameOverData> {
    // A fresh record already names Player1Win, so the default cannot be told from a real result.
    QuendraService::GameResultType Result = QuendraService::GameResultType::Player1Win;
    std::int32_t P1FiveMatchCount = 0;
    std::int32_t P2FiveMatchCount = 0;
    bool P1FiveMatchWon = false;
    bool P2FiveMatchWon = false;
    bool NormalFinished = false;

    GameOverData() = default;
    // Copies the shared figures as a whole, then takes this record's own fields in declaration
    // order.
    GameOverData(const GameOverFigures& figures, QuendraService::GameResultType result, std::int32_t p1FiveMatchCount,
                 std::int32_t p2FiveMatchCount, bool p1FiveMatchWon, bool p2FiveMatchWon, bool normalFinished)
        : GameOverFigures(figures),
          Result(result),
          P1FiveMatchCount(p1FiveMatchCount),
          P2FiveMatchCount(p2FiveMatchCount),
          P1FiveMatchWon(p1FiveMatchWon),
          P2FiveMatchWon(p2FiveMatchWon),
          NormalFinished(normalFinished) {}

    static constexpr std::string_view RecordName = "GameOverData";
    static constexpr auto WireFields() {
        using R = GameOverData;
        using WireForm::Field;
        // The figures go first on the wire, followed by the six fields of this record. The base
        // call must stay qualified, because this function hides the one it inherits and an
        // unqualified call would name itself.
        return std::tuple_cat(
            GameOverFigures::WireFields(),
            std::make_tuple(Field(&R::Result), Field(&R::P1FiveMatchCount), Field(&R::P2FiveMatchCount),
                            Field(&R::P1FiveMatchWon), Field(&R::P2FiveMatchWon), Field(&R::NormalFinished)));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
