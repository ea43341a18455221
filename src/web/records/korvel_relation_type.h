#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A relation between two players.
enum class KorvelRelationType : std::uint8_t {
    RequestFriend = 0,
    Friend = 1,
};

// The members of KorvelRelationType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(KorvelRelationType) {
    return std::to_array<Quendra::JsonEnumEntry<KorvelRelationType>>({
        {KorvelRelationType::RequestFriend, "RequestFriend"},
        {KorvelRelationType::Friend, "Friend"},
    });
}

} // namespace QuendraService
