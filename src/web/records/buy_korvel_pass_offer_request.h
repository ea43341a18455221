#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Season-pass offer purchase of the interface.
struct BuyKorvelPassOfferRequest {
    std::string OfferId;

    BuyKorvelPassOfferRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
