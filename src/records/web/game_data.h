#pragma once
#include "platform/json/date_time.h"
#include "records/web/division_data.h"
#include "records/web/payment_item_data.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/season_rewards.h"
#include "records/web/user_video_ads_data.h"
#include "records/web/video_ads_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The per-login game configuration ("user/GetGameData/"): divisions, ticket on sale, video adverts, season rewards, rank price, camera choice and server time.
struct GameData {
    std::optional<std::int32_t> LastCameraSetting;
    std::optional<std::vector<QuendraService::DivisionData>> Divisions;
    std::optional<std::vector<QuendraService::PaymentItemData>> PaymentItems;
    std::optional<QuendraService::PurchasableItemData> TicketItem;
    std::int32_t NumberOfPayments = 0;
    std::int32_t TotalSessionTimeInSeconds = 0;
    bool PayingUser = false;
    std::int32_t TotalSessionCount = 0;
    Quendra::DateTime BackEndTime;
    std::optional<QuendraService::VideoAdsData> VideoAdsData;
    std::optional<QuendraService::SeasonRewards> SeasonRewards;
    std::int32_t RankPrice = 0;
    std::optional<std::vector<QuendraService::UserVideoAdsData>> UserVideoAdsData;

    GameData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
