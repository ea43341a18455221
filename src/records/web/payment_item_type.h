#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Where a real-money package is offered: the shop's list or an offer.
#define QUENDRA_PAYMENT_ITEM_TYPE_MEMBERS(X) \
    X(Shop, 0)                               \
    X(Offer, 1)

enum class PaymentItemType : std::int32_t { QUENDRA_PAYMENT_ITEM_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of PaymentItemType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(PaymentItemType, QUENDRA_PAYMENT_ITEM_TYPE_MEMBERS)

#undef QUENDRA_PAYMENT_ITEM_TYPE_MEMBERS

} // namespace QuendraService
