#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Where a purchase was started; the server records it.
#define QUENDRA_TRANSACTION_ORIGIN_MEMBERS(X) \
    X(Unknown, 1)                             \
    X(Shop, 3)                                \
    X(Offer, 4)                               \
    X(InGamePlayerDetails, 5)                 \
    X(Inventory, 6)                           \
    X(Promotions, 11)                         \
    X(LobbyChallengePanel, 17)                \
    X(InGameChallengePanel, 18)               \
    X(TournamentEntry, 25)                    \
    X(TournamentSkipRound, 26)                \
    X(TournamentContinue, 27)                 \
    X(AutoRecharge, 28)                       \
    X(InGameOutOfCharge, 30)                  \
    X(TournamentItemReward, 31)
enum class TransactionOrigin : std::int32_t { QUENDRA_TRANSACTION_ORIGIN_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of TransactionOrigin by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(TransactionOrigin, QUENDRA_TRANSACTION_ORIGIN_MEMBERS)
#undef QUENDRA_TRANSACTION_ORIGIN_MEMBERS

} // namespace QuendraService
