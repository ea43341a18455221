#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a mailbox entry.
enum class MailBoxItemType : std::uint8_t {
    Notification = 0,
    FriendRequest = 1,
    Reward = 2,
};

// The members of MailBoxItemType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(MailBoxItemType) {
    return std::to_array<Quendra::JsonEnumEntry<MailBoxItemType>>({
        {MailBoxItemType::Notification, "Notification"},
        {MailBoxItemType::FriendRequest, "FriendRequest"},
        {MailBoxItemType::Reward, "Reward"},
    });
}

} // namespace QuendraService
