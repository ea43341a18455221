#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Where an offer is meant to appear.
enum class OfferDisplayType : std::uint8_t {
    Lobby = 0,
    Shop = 1,
};

// The members of OfferDisplayType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(OfferDisplayType) {
    return std::to_array<Quendra::JsonEnumEntry<OfferDisplayType>>({
        {OfferDisplayType::Lobby, "Lobby"},
        {OfferDisplayType::Shop, "Shop"},
    });
}

} // namespace QuendraService
