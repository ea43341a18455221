#include "records/web/game_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GameData::JsonInfo() {
    using Quendra::JsonField;
    using R = GameData;
    // One member a line, in declaration order.
    // clang-format off
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.GameData",
        JsonField("LastCameraSetting", &R::LastCameraSetting),
        JsonField("Divisions", &R::Divisions),
        JsonField("PaymentItems", &R::PaymentItems),
        JsonField("TicketItem", &R::TicketItem),
        JsonField("NumberOfPayments", &R::NumberOfPayments),
        JsonField("TotalSessionTimeInSeconds", &R::TotalSessionTimeInSeconds),
        JsonField("PayingUser", &R::PayingUser),
        JsonField("TotalSessionCount", &R::TotalSessionCount),
        JsonField("BackEndTime", &R::BackEndTime),
        JsonField("VideoAdsData", &R::VideoAdsData),
        JsonField("SeasonRewards", &R::SeasonRewards),
        JsonField("RankPrice", &R::RankPrice),
        JsonField("UserVideoAdsData", &R::UserVideoAdsData));
    // clang-format on
    return info;
}

} // namespace QuendraService
