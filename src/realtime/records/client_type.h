#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Side of a match participant as the game server assigns it. Values from the peer outside the members are kept unchanged.
enum class ClientType : std::int32_t {
    Undefined = 0,
    Player1 = 1,
    Player2 = 2,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(ClientType) {
    return std::to_array<Quendra::JsonEnumEntry<ClientType>>({
        {ClientType::Undefined, "Undefined"},
        {ClientType::Player1, "Player1"},
        {ClientType::Player2, "Player2"},
    });
}

} // namespace QuendraNetwork
