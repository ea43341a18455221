#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a notification entry.
enum class NotificationMailBoxItemType : std::uint8_t {
    FriendRequestAccepted = 0,
    LevelUp = 1,
    DivisionUp = 2,
    DivisionDown = 3,
    TrophyGained = 4,
    TournamentInfo = 5,
};

// The members of NotificationMailBoxItemType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(NotificationMailBoxItemType) {
    return std::to_array<Quendra::JsonEnumEntry<NotificationMailBoxItemType>>({
        {NotificationMailBoxItemType::FriendRequestAccepted, "FriendRequestAccepted"},
        {NotificationMailBoxItemType::LevelUp, "LevelUp"},
        {NotificationMailBoxItemType::DivisionUp, "DivisionUp"},
        {NotificationMailBoxItemType::DivisionDown, "DivisionDown"},
        {NotificationMailBoxItemType::TrophyGained, "TrophyGained"},
        {NotificationMailBoxItemType::TournamentInfo, "TournamentInfo"},
    });
}

} // namespace QuendraService
