#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// How far the player got with an offer.
enum class LastOfferState : std::int32_t {
    Unseen = 0,
    Seen = 1,
    BuyClicked = 2,
    Bought = 3,
};

// The members of LastOfferState by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(LastOfferState) {
    return std::to_array<Quendra::JsonEnumEntry<LastOfferState>>({
        {LastOfferState::Unseen, "Unseen"},
        {LastOfferState::Seen, "Seen"},
        {LastOfferState::BuyClicked, "BuyClicked"},
        {LastOfferState::Bought, "Bought"},
    });
}

} // namespace QuendraService
