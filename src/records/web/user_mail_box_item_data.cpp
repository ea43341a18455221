/*
 * Maps a mailbox entry to named JSON members through one shared description, built on first use.
 */
#include "records/web/user_mail_box_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& UserMailBoxItemData::JsonInfo() {
    using Quendra::JsonField;
    // Each string is the name used in the JSON, independent of the C++ identifier beside it:
    // renaming a member here must leave its string alone, or the exchanged data changes. A new
    // field needs an entry at the place it has in the struct.
    static const auto info = Quendra::JsonRecord<UserMailBoxItemData>(
        "QuendraService.UserMailBoxItemData", JsonField("Id", &UserMailBoxItemData::Id),
        JsonField("DescriptionParameter", &UserMailBoxItemData::DescriptionParameter),
        JsonField("ItemType", &UserMailBoxItemData::ItemType),
        JsonField("RewardData", &UserMailBoxItemData::RewardData),
        JsonField("CreatedDate", &UserMailBoxItemData::CreatedDate),
        JsonField("ExpireDate", &UserMailBoxItemData::ExpireDate),
        JsonField("ItemRead", &UserMailBoxItemData::ItemRead),
        JsonField("RewardType", &UserMailBoxItemData::RewardType),
        JsonField("RewardAmount", &UserMailBoxItemData::RewardAmount),
        JsonField("RewardShopDefinitionId", &UserMailBoxItemData::RewardShopDefinitionId),
        JsonField("ItemImageUrl", &UserMailBoxItemData::ItemImageUrl),
        JsonField("RequesterFacebookId", &UserMailBoxItemData::RequesterFacebookId),
        JsonField("RequesterUserId", &UserMailBoxItemData::RequesterUserId),
        JsonField("NotificationMailBoxItemType", &UserMailBoxItemData::NotificationMailBoxItemType));
    // The description is static, so this reference stays valid after the call and callers share
    // one object.
    return info;
}

} // namespace QuendraService
