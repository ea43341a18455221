/*
 * Holds a mailbox entry as plain data: optionals mark what an entry may lack, while the other
 * fields fall back to zero, false or empty text.
 */
#pragma once
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "records/web/item_detail_data.h"
#include "records/web/mail_box_item_type.h"
#include "records/web/notification_mail_box_item_type.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
// A forward declaration is enough because JsonInfo returns only a reference.
class JsonRecordInfo;
}

namespace QuendraService {

// One mailbox entry.
struct UserMailBoxItemData {
    std::string Id;
    std::string DescriptionParameter;
    QuendraService::MailBoxItemType ItemType{};
    std::optional<QuendraService::ItemDetailData> RewardData;
    std::optional<Quendra::DateTime> CreatedDate;
    std::optional<Quendra::DateTime> ExpireDate;
    bool ItemRead = false;
    std::optional<QuendraService::PriceType> RewardType;
    double RewardAmount = 0.0;
    std::optional<Quendra::Guid> RewardShopDefinitionId;
    std::string ItemImageUrl;
    // Numeric here, while UserData keeps FacebookId as text, so comparing the two needs a
    // conversion.
    std::optional<std::int64_t> RequesterFacebookId;
    std::string RequesterUserId;
    // The field shares its type's name, so the type is written with its namespace.
    std::optional<QuendraService::NotificationMailBoxItemType> NotificationMailBoxItemType;

    UserMailBoxItemData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
