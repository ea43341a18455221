#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The currency of a price.
enum class PriceType : std::int32_t {
    Chip = 0,
    Gold = 1,
    Star = 2,
};

// The members of PriceType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(PriceType) {
    return std::to_array<Quendra::JsonEnumEntry<PriceType>>({
        {PriceType::Chip, "Chip"},
        {PriceType::Gold, "Gold"},
        {PriceType::Star, "Star"},
    });
}

} // namespace QuendraService
