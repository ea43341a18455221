#pragma once
#include "records/web/player_online_state.h"
#include "records/web/ranking_player_trend_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One player line of a leaderboard or league group.
struct LeagueUserData {
    std::string UserId;
    std::int32_t Rank = 0;
    std::string FacebookId;
    std::string Name;
    std::string Surname;
    std::int32_t Elo = 0;
    bool FlagShown = false;
    std::string Location;
    QuendraService::PlayerOnlineState PlayerOnlineState{};
    std::string ImageUrl;
    std::optional<QuendraService::RankingPlayerTrendType> Trend;
    std::string DisplayName;
    std::string AppleId;
    std::int16_t UserKorvelPassRank = 0;

    LeagueUserData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
