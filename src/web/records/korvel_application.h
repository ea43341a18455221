#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The product a login comes from (bit flags).
enum class KorvelApplication : std::int32_t {
    Quendra = 1,
    CaromKorvel = 2,
    SnookerKorvel = 4,
};

// The members of KorvelApplication by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(KorvelApplication) {
    return std::to_array<Quendra::JsonEnumEntry<KorvelApplication>>({
        {KorvelApplication::Quendra, "Quendra"},
        {KorvelApplication::CaromKorvel, "CaromKorvel"},
        {KorvelApplication::SnookerKorvel, "SnookerKorvel"},
    });
}

constexpr bool JsonEnumIsFlags(KorvelApplication) { return true; }

} // namespace QuendraService
