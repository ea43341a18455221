#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The season pass a mission belongs to.
enum class KorvelPassType : std::uint8_t {
    NotSpecified = 0,
    FreePass = 1,
    KorvelPass = 2,
};

// The members of KorvelPassType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(KorvelPassType) {
    return std::to_array<Quendra::JsonEnumEntry<KorvelPassType>>({
        {KorvelPassType::NotSpecified, "NotSpecified"},
        {KorvelPassType::FreePass, "FreePass"},
        {KorvelPassType::KorvelPass, "KorvelPass"},
    });
}

} // namespace QuendraService
