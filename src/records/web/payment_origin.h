#pragma once
#include "platform/json/json_enum_entry.h"

namespace QuendraService {

// Where a shop was opened from, for the purchase reports.
#define QUENDRA_PAYMENT_ORIGIN_MEMBERS(X) \
    X(Shop, 0)                            \
    X(InGameOutOfChargePanel, 44)         \
    X(InGameRechargeItem, 45)             \
    X(InGameBuyItem, 48)
enum class PaymentOrigin { QUENDRA_PAYMENT_ORIGIN_MEMBERS(QUENDRA_ENUM_MEMBER) };

QUENDRA_ENUM_ENTRIES(PaymentOrigin, QUENDRA_PAYMENT_ORIGIN_MEMBERS)
#undef QUENDRA_PAYMENT_ORIGIN_MEMBERS

} // namespace QuendraService
