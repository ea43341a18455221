#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "records/realtime/wire_record.h"
#include "records/web/game_result_type.h"

namespace QuendraNetwork {

// The client's own claim of who won (operation 18); only Result travels.
struct GameResultData : WireRecord<GameResultData> {
    QuendraService::GameResultType Result = QuendraService::GameResultType::Undefined;
    // Local only: the game ended because a player quit, or by a concession.
    bool IsQuit = false;
    bool IsConceded = false;

    GameResultData() = default;
    explicit GameResultData(QuendraService::GameResultType result) : Result(result) {}
    GameResultData(QuendraService::GameResultType result, bool isQuit, bool isConceded)
        : Result(result), IsQuit(isQuit), IsConceded(isConceded) {}

    static constexpr std::string_view RecordName = "GameResultData";
    static constexpr auto WireFields() { return std::make_tuple(WireForm::Field(&GameResultData::Result)); }

    // True when the player index (0 for player 1, 1 for player 2) equals Result as a number.
    bool IsWinner(std::int32_t playerIndex) const { return playerIndex == static_cast<std::int32_t>(Result); }
    bool IsEqualTo(const GameResultData& other) const { return Result == other.Result; }
    std::string ToString() const;
};

} // namespace QuendraNetwork
