#pragma once
#include "platform/json/guid.h"
#include "web/records/mini_games_data.h"
#include "web/records/platform.h"
#include "web/records/season_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The login reply kept for the session: bearer token, session id, account flags, tiers, season and bundle versions.
struct LoginData {
    std::string Token;
    Quendra::Guid UserSessionId;
    bool IsNewUser = false;
    std::string UserIp;
    bool IsAdmin = false;
    std::string PushNotifId;
    QuendraService::Platform Platform{};
    bool IsGuest = false;
    std::optional<QuendraService::MiniGamesData> MiniGamesData;
    std::string TutorialShopDefinitionId;
    bool PayingUser = false;
    bool IsFirstLoginAfterMerge = false;
    std::optional<QuendraService::SeasonData> SeasonData;
    std::int32_t AssetBundleVersion = 0;
    std::int32_t RoomAssetBundleVersion = 0;

    LoginData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
