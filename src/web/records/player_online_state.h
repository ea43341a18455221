#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The session's online state, sent by the keep-alive.
enum class PlayerOnlineState : std::uint8_t {
    Offline = 1,
    Available = 2,
    Busy = 3,
};

// The members of PlayerOnlineState by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(PlayerOnlineState) {
    return std::to_array<Quendra::JsonEnumEntry<PlayerOnlineState>>({
        {PlayerOnlineState::Offline, "Offline"},
        {PlayerOnlineState::Available, "Available"},
        {PlayerOnlineState::Busy, "Busy"},
    });
}

} // namespace QuendraService
