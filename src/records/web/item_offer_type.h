#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a server offer; the panels pick their offers by it.
#define QUENDRA_ITEM_OFFER_TYPE_MEMBERS(X) \
    X(OneTimeOffer, 0)                     \
    X(TimedOffer, 1)                       \
    X(PaymentSuggestionOffer, 2)           \
    X(KorvelPassOffer, 3)                  \
    X(KorvelPassWith25Ranks, 4)            \
    X(TicketOffer, 5)                      \
    X(ChipOffer, 6)
enum class ItemOfferType : std::int32_t { QUENDRA_ITEM_OFFER_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ItemOfferType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ItemOfferType, QUENDRA_ITEM_OFFER_TYPE_MEMBERS)
#undef QUENDRA_ITEM_OFFER_TYPE_MEMBERS

} // namespace QuendraService
