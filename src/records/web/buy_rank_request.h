#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "items/buyranks/".
struct BuyRankRequest {
    std::int16_t Amount = 0;

    BuyRankRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
