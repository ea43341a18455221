#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The currency of a price.
#define QUENDRA_PRICE_TYPE_MEMBERS(X) \
    X(Chip, 0)                        \
    X(Gold, 1)                        \
    X(Star, 2)
enum class PriceType : std::int32_t { QUENDRA_PRICE_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of PriceType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(PriceType, QUENDRA_PRICE_TYPE_MEMBERS)
#undef QUENDRA_PRICE_TYPE_MEMBERS

} // namespace QuendraService
