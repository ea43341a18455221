#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Why a realtime connection ended.
enum class DisconnectType : std::int32_t {
    None = 0,
    User = 1,
    Dropped = 2,
    ReconnectExit = 3,
    ReconnectFailed = 4,
    ReconnectChancesFinished = 5,
};

// The members of DisconnectType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(DisconnectType) {
    return std::to_array<Quendra::JsonEnumEntry<DisconnectType>>({
        {DisconnectType::None, "None"},
        {DisconnectType::User, "User"},
        {DisconnectType::Dropped, "Dropped"},
        {DisconnectType::ReconnectExit, "ReconnectExit"},
        {DisconnectType::ReconnectFailed, "ReconnectFailed"},
        {DisconnectType::ReconnectChancesFinished, "ReconnectChancesFinished"},
    });
}

} // namespace QuendraService
