#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// How far the player got with an offer.
#define QUENDRA_LAST_OFFER_STATE_MEMBERS(X) \
    X(Unseen, 0)                            \
    X(Seen, 1)                              \
    X(BuyClicked, 2)                        \
    X(Bought, 3)
enum class LastOfferState : std::int32_t { QUENDRA_LAST_OFFER_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of LastOfferState by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(LastOfferState, QUENDRA_LAST_OFFER_STATE_MEMBERS)
#undef QUENDRA_LAST_OFFER_STATE_MEMBERS

} // namespace QuendraService
