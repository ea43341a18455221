#include "records/web/login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = LoginData;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.LoginData", JsonField("Token", &R::Token), JsonField("UserSessionId", &R::UserSessionId),
        JsonField("IsNewUser", &R::IsNewUser), JsonField("UserIp", &R::UserIp), JsonField("IsAdmin", &R::IsAdmin),
        JsonField("PushNotifId", &R::PushNotifId), JsonField("Platform", &R::Platform),
        JsonField("IsGuest", &R::IsGuest), JsonField("TournamentTierData", &R::TournamentTierData),
        JsonField("MiniGamesData", &R::MiniGamesData),
        JsonField("TutorialShopDefinitionId", &R::TutorialShopDefinitionId), JsonField("PayingUser", &R::PayingUser),
        JsonField("IsFirstLoginAfterMerge", &R::IsFirstLoginAfterMerge), JsonField("SeasonData", &R::SeasonData),
        JsonField("AssetBundleVersion", &R::AssetBundleVersion),
        JsonField("RoomAssetBundleVersion", &R::RoomAssetBundleVersion));
    return info;
}

} // namespace QuendraService
