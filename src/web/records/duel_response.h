#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "duel/duelrequest".
struct DuelResponse {
    std::string DuelId;

    DuelResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
