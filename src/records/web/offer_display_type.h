#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Where an offer is meant to appear.
#define QUENDRA_OFFER_DISPLAY_TYPE_MEMBERS(X) \
    X(Lobby, 0)                               \
    X(Shop, 1)
enum class OfferDisplayType : std::uint8_t { QUENDRA_OFFER_DISPLAY_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of OfferDisplayType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(OfferDisplayType, QUENDRA_OFFER_DISPLAY_TYPE_MEMBERS)
#undef QUENDRA_OFFER_DISPLAY_TYPE_MEMBERS

} // namespace QuendraService
