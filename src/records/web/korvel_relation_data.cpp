#include "records/web/korvel_relation_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& KorvelRelationData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<KorvelRelationData>(
        "QuendraService.KorvelRelationData", JsonField("UserId", &KorvelRelationData::UserId),
        JsonField("UserName", &KorvelRelationData::UserName),
        JsonField("DisplayName", &KorvelRelationData::DisplayName),
        JsonField("DivisionName", &KorvelRelationData::DivisionName),
        JsonField("PlayerOnlineState", &KorvelRelationData::PlayerOnlineState),
        JsonField("KorvelRelationType", &KorvelRelationData::KorvelRelationType),
        JsonField("PushNotifId", &KorvelRelationData::PushNotifId),
        JsonField("FacebookId", &KorvelRelationData::FacebookId), JsonField("GoogleId", &KorvelRelationData::GoogleId),
        JsonField("AppleId", &KorvelRelationData::AppleId), JsonField("Surname", &KorvelRelationData::Surname),
        JsonField("Elo", &KorvelRelationData::Elo), JsonField("FlagShown", &KorvelRelationData::FlagShown),
        JsonField("Location", &KorvelRelationData::Location), JsonField("ImageUrl", &KorvelRelationData::ImageUrl),
        JsonField("Level", &KorvelRelationData::Level));
    return info;
}

} // namespace QuendraService
