#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a notification entry.
#define QUENDRA_NOTIFICATION_MAIL_BOX_ITEM_TYPE_MEMBERS(X) \
    X(FriendRequestAccepted, 0)                            \
    X(LevelUp, 1)                                          \
    X(DivisionUp, 2)                                       \
    X(DivisionDown, 3)                                     \
    X(TrophyGained, 4)                                     \
    X(TournamentInfo, 5)
enum class NotificationMailBoxItemType : std::uint8_t {
    QUENDRA_NOTIFICATION_MAIL_BOX_ITEM_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER)
};

// The members of NotificationMailBoxItemType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(NotificationMailBoxItemType, QUENDRA_NOTIFICATION_MAIL_BOX_ITEM_TYPE_MEMBERS)
#undef QUENDRA_NOTIFICATION_MAIL_BOX_ITEM_TYPE_MEMBERS

} // namespace QuendraService
