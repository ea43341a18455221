#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Base of the replies that change the wallet: the balances after the change.
struct BaseTransactionResponse {
    std::int32_t FinalChips = 0;
    std::int32_t FinalGolds = 0;
    std::int16_t FinalStars = 0;

    BaseTransactionResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
