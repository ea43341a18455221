#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Which provider signed the player in (no member has the value 3).
#define QUENDRA_LOGIN_PROVIDER_MEMBERS(X) \
    X(Facebook, 0)                        \
    X(Steam, 1)                           \
    X(Google, 2)                          \
    X(Simulated, 4)                       \
    X(Apple, 5)                           \
    X(Guest, 6)                           \
    X(Nintendo, 7)                        \
    X(Psn, 8)                             \
    X(XboxLive, 9)
enum class LoginProvider : std::uint8_t { QUENDRA_LOGIN_PROVIDER_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of LoginProvider by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(LoginProvider, QUENDRA_LOGIN_PROVIDER_MEMBERS)
#undef QUENDRA_LOGIN_PROVIDER_MEMBERS

} // namespace QuendraService
