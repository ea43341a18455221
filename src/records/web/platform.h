#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The device platform; this build reports Android.
#define QUENDRA_PLATFORM_MEMBERS(X) \
    X(NotSpecified, 0)              \
    X(WebPlayer, 1)                 \
    X(Android, 2)                   \
    X(Standalone, 3)                \
    X(IOS, 4)                       \
    X(WebGL, 5)                     \
    X(WindowsPhone, 6)              \
    X(Switch, 7)                    \
    X(Ps4, 8)                       \
    X(XboxOne, 9)                   \
    X(GameRoom, 10)
enum class Platform : std::uint8_t { QUENDRA_PLATFORM_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of Platform by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(Platform, QUENDRA_PLATFORM_MEMBERS)
#undef QUENDRA_PLATFORM_MEMBERS

} // namespace QuendraService
