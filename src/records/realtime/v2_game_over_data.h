#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "records/realtime/game_over_figures.h"
#include "records/realtime/wire_record.h"
#include "records/web/game_result_type.h"

namespace QuendraNetwork {

// The result shown at the end of a match: from the game server (response 13), from the web
// interface's "user/result" reply (JSON), or built locally for offline and hot-seat games.
struct V2GameOverData : GameOverFigures, WireRecord<V2GameOverData> {
    // A reward: its name and amount.
    using Reward = std::pair<std::string, std::int32_t>;

    QuendraService::GameResultType Result = QuendraService::GameResultType::Player1Win;
    // The game was played to its end.
    bool NormalFinished = false;
    std::vector<Reward> P1MatchRewards;
    std::vector<Reward> P2MatchRewards;
    std::vector<float> P1WinProgress;
    std::vector<float> P2WinProgress;
    // The division each player entered with this game; empty when none.
    std::string P1DivisionEnteredName;
    std::string P2DivisionEnteredName;

    V2GameOverData() = default;
    // Every field in declaration order; missing lists and names arrive as empty ones.
    V2GameOverData(const GameOverFigures& figures, QuendraService::GameResultType result, bool normalFinished,
                   std::vector<Reward> p1MatchRewards, std::vector<Reward> p2MatchRewards,
                   std::vector<float> p1WinProgress, std::vector<float> p2WinProgress,
                   std::string p1DivisionEnteredName, std::string p2DivisionEnteredName)
        : GameOverFigures(figures),
          Result(result),
          NormalFinished(normalFinished),
          P1MatchRewards(std::move(p1MatchRewards)),
          P2MatchRewards(std::move(p2MatchRewards)),
          P1WinProgress(std::move(p1WinProgress)),
          P2WinProgress(std::move(p2WinProgress)),
          P1DivisionEnteredName(std::move(p1DivisionEnteredName)),
          P2DivisionEnteredName(std::move(p2DivisionEnteredName)) {}

    static constexpr std::string_view RecordName = "V2GameOverData";
    // Reward lists are a count, then (text, 4-byte integer) pairs.
    static constexpr auto WireFields() {
        using R = V2GameOverData;
        using WireForm::Field;
        using RewardList = WireForm::List<WireForm::Pair<WireForm::Text, WireForm::Int32>>;
        return std::tuple_cat(
            GameOverFigures::WireFields(),
            std::make_tuple(Field(&R::Result), Field(&R::NormalFinished), Field<RewardList>(&R::P1MatchRewards),
                            Field<RewardList>(&R::P2MatchRewards), Field(&R::P1WinProgress), Field(&R::P2WinProgress),
                            Field(&R::P1DivisionEnteredName), Field(&R::P2DivisionEnteredName)));
    }
    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    static const Quendra::JsonRecordInfo& JsonInfo();

    std::string ToString() const;
};

} // namespace QuendraNetwork
