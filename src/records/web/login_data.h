#pragma once
#include "platform/json/guid.h"
#include "records/web/mini_games_data.h"
#include "records/web/platform.h"
#include "records/web/season_data.h"
#include "records/web/tournament_tier_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The login reply kept for the session: bearer token, session id, account flags, tournament tiers, mini games,
// season and bundle versions.
struct LoginData {
    std::string Token;
    Quendra::Guid UserSessionId;
    bool IsNewUser = false;
    std::string UserIp;
    bool IsAdmin = false;
    std::string PushNotifId;
    QuendraService::Platform Platform{};
    bool IsGuest = false;
    std::optional<std::vector<Quendra::Model::TournamentTierData>> TournamentTierData;
    std::optional<QuendraService::MiniGamesData> MiniGamesData;
    std::string TutorialShopDefinitionId;
    bool PayingUser = false;
    bool IsFirstLoginAfterMerge = false;
    std::optional<QuendraService::SeasonData> SeasonData;
    std::int32_t AssetBundleVersion = 0;
    std::int32_t RoomAssetBundleVersion = 0;

    LoginData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
