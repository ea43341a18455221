/*
 * Numbers the places a purchase can start from and pairs each with its name for the JSON layer.
 * The values are explicit and sparse, so they must stay as they are when members are added or
 * reordered.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Where a purchase was started; the server records it.
enum class TransactionOrigin : std::int32_t {
    // Unknown is 1, not 0: a zero-initialised TransactionOrigin equals no member, so code that
    // means Unknown has to assign it.
    Unknown = 1,
    Shop = 3,
    Offer = 4,
    InGamePlayerDetails = 5,
    Inventory = 6,
    Promotions = 11,
    LobbyChallengePanel = 17,
    InGameChallengePanel = 18,
    TournamentEntry = 25,
    TournamentSkipRound = 26,
    TournamentContinue = 27,
    AutoRecharge = 28,
    InGameOutOfCharge = 30,
    TournamentItemReward = 31,
};

// The members of TransactionOrigin by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(TransactionOrigin) {
    // The compiler does not compare these rows with the enum, so a member left out here still
    // builds but is missing from the table.
    return std::to_array<Quendra::JsonEnumEntry<TransactionOrigin>>({
        {TransactionOrigin::Unknown, "Unknown"},
        {TransactionOrigin::Shop, "Shop"},
        {TransactionOrigin::Offer, "Offer"},
        {TransactionOrigin::InGamePlayerDetails, "InGamePlayerDetails"},
        {TransactionOrigin::Inventory, "Inventory"},
        {TransactionOrigin::Promotions, "Promotions"},
        {TransactionOrigin::LobbyChallengePanel, "LobbyChallengePanel"},
        {TransactionOrigin::InGameChallengePanel, "InGameChallengePanel"},
        {TransactionOrigin::TournamentEntry, "TournamentEntry"},
        {TransactionOrigin::TournamentSkipRound, "TournamentSkipRound"},
        {TransactionOrigin::TournamentContinue, "TournamentContinue"},
        {TransactionOrigin::AutoRecharge, "AutoRecharge"},
        {TransactionOrigin::InGameOutOfCharge, "InGameOutOfCharge"},
        {TransactionOrigin::TournamentItemReward, "TournamentItemReward"},
    });
}

} // namespace QuendraService
