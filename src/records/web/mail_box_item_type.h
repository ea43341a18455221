#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a mailbox entry.
#define QUENDRA_MAIL_BOX_ITEM_TYPE_MEMBERS(X) \
    X(Notification, 0)                        \
    X(FriendRequest, 1)                       \
    X(Reward, 2)
enum class MailBoxItemType : std::uint8_t { QUENDRA_MAIL_BOX_ITEM_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of MailBoxItemType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(MailBoxItemType, QUENDRA_MAIL_BOX_ITEM_TYPE_MEMBERS)
#undef QUENDRA_MAIL_BOX_ITEM_TYPE_MEMBERS

} // namespace QuendraService
