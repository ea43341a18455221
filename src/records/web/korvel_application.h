#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The product a login comes from (bit flags).
#define QUENDRA_KORVEL_APPLICATION_MEMBERS(X) \
    X(Quendra, 1)                             \
    X(CaromKorvel, 2)                         \
    X(SnookerKorvel, 4)
enum class KorvelApplication : std::int32_t { QUENDRA_KORVEL_APPLICATION_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of KorvelApplication by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(KorvelApplication, QUENDRA_KORVEL_APPLICATION_MEMBERS)
#undef QUENDRA_KORVEL_APPLICATION_MEMBERS

constexpr bool JsonEnumIsFlags(KorvelApplication) { return true; }

} // namespace QuendraService
