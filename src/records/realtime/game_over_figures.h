#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "records/realtime/wire_forms.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraNetwork {

// The figures both game-over records open with, in their shared wire order. P1 belongs to the side
// Player1, P2 to Player2; a client finds its own figures by its side.
struct GameOverFigures {
    // The receiving client's player won.
    bool Win = false;
    // Elo, chips and XP of each player after the game.
    double P1Elo = 0.0;
    double P2Elo = 0.0;
    std::int64_t P1Chips = 0;
    std::int64_t P2Chips = 0;
    std::int32_t P1XP = 0;
    std::int32_t P2XP = 0;
    // Changes in this game.
    double P1EloDif = 0.0;
    double P2EloDif = 0.0;
    std::int32_t P1ChipDif = 0;
    std::int32_t P2ChipDif = 0;
    std::int32_t P1XpDif = 0;
    std::int32_t P2XpDif = 0;
    // Carried for the servers; the client does not interpret them.
    double P1EloBoost = 0.0;
    double P2EloBoost = 0.0;
    double P1EloProtect = 0.0;
    double P2EloProtect = 0.0;
    std::int32_t P1XPBoost = 0;
    std::int32_t P2XPBoost = 0;
    // The game ended by a concession.
    bool Conceded = false;

    // Fixed-size integers here are plain 4-byte integers, not compact ones.
    static constexpr auto WireFields() {
        using R = GameOverFigures;
        using WireForm::Field;
        using I32 = WireForm::Int32;
        return std::make_tuple(Field(&R::Win), Field(&R::P1Elo), Field(&R::P2Elo), Field(&R::P1Chips),
                               Field(&R::P2Chips), Field<I32>(&R::P1XP), Field<I32>(&R::P2XP), Field(&R::P1EloDif),
                               Field(&R::P2EloDif), Field<I32>(&R::P1ChipDif), Field<I32>(&R::P2ChipDif),
                               Field<I32>(&R::P1XpDif), Field<I32>(&R::P2XpDif), Field(&R::P1EloBoost),
                               Field(&R::P2EloBoost), Field(&R::P1EloProtect), Field(&R::P2EloProtect),
                               Field<I32>(&R::P1XPBoost), Field<I32>(&R::P2XPBoost), Field(&R::Conceded));
    }
    static const Quendra::JsonRecordInfo& JsonInfo();

protected:
    // "GameOverData: " then one padded line per figure, for the records' log texts.
    std::string FiguresText() const;
};

} // namespace QuendraNetwork
