/*
 * Describes another player's profile to the JSON code with one table that is built on the first
 * call and reused after.
 */
#include "records/web/player_detail_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& PlayerDetailData::JsonInfo() {
    using Quendra::JsonField;
    // EquippedItems is the one optional member, so no list differs from an empty list. The others
    // start from plain defaults such as Level 0, and JsonNullMembers gets no key.
    static const auto info = Quendra::JsonRecord<PlayerDetailData>(
        "QuendraService.PlayerDetailData", JsonField("Name", &PlayerDetailData::Name),
        JsonField("ImageUrl", &PlayerDetailData::ImageUrl), JsonField("FacebookId", &PlayerDetailData::FacebookId),
        JsonField("Level", &PlayerDetailData::Level), JsonField("Elo", &PlayerDetailData::Elo),
        JsonField("DivisionName", &PlayerDetailData::DivisionName), JsonField("Location", &PlayerDetailData::Location),
        JsonField("IsFlagShown", &PlayerDetailData::IsFlagShown),
        JsonField("EquippedItems", &PlayerDetailData::EquippedItems),
        JsonField("DisplayName", &PlayerDetailData::DisplayName), JsonField("AppleId", &PlayerDetailData::AppleId));
    return info;
}

} // namespace QuendraService
