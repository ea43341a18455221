#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Which provider signed the player in (no member has the value 3).
enum class LoginProvider : std::uint8_t {
    Facebook = 0,
    Steam = 1,
    Google = 2,
    Simulated = 4,
    Apple = 5,
    Guest = 6,
    Nintendo = 7,
    Psn = 8,
    XboxLive = 9,
};

// The members of LoginProvider by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(LoginProvider) {
    return std::to_array<Quendra::JsonEnumEntry<LoginProvider>>({
        {LoginProvider::Facebook, "Facebook"},
        {LoginProvider::Steam, "Steam"},
        {LoginProvider::Google, "Google"},
        {LoginProvider::Simulated, "Simulated"},
        {LoginProvider::Apple, "Apple"},
        {LoginProvider::Guest, "Guest"},
        {LoginProvider::Nintendo, "Nintendo"},
        {LoginProvider::Psn, "Psn"},
        {LoginProvider::XboxLive, "XboxLive"},
    });
}

} // namespace QuendraService
