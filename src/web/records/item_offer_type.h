#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a server offer; the panels pick their offers by it.
enum class ItemOfferType : std::int32_t {
    OneTimeOffer = 0,
    TimedOffer = 1,
    PaymentSuggestionOffer = 2,
    KorvelPassOffer = 3,
    KorvelPassWith25Ranks = 4,
    TicketOffer = 5,
    ChipOffer = 6,
};

// The members of ItemOfferType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ItemOfferType) {
    return std::to_array<Quendra::JsonEnumEntry<ItemOfferType>>({
        {ItemOfferType::OneTimeOffer, "OneTimeOffer"},
        {ItemOfferType::TimedOffer, "TimedOffer"},
        {ItemOfferType::PaymentSuggestionOffer, "PaymentSuggestionOffer"},
        {ItemOfferType::KorvelPassOffer, "KorvelPassOffer"},
        {ItemOfferType::KorvelPassWith25Ranks, "KorvelPassWith25Ranks"},
        {ItemOfferType::TicketOffer, "TicketOffer"},
        {ItemOfferType::ChipOffer, "ChipOffer"},
    });
}

} // namespace QuendraService
