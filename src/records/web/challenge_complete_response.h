#pragma once
#include "records/web/item_detail_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of the challenge-step upload.
struct ChallengeCompleteResponse {
    std::optional<std::vector<QuendraService::ItemDetailData>> ItemDetailData;
    std::int32_t CurrentXp = 0;
    std::int32_t PreviousXp = 0;

    ChallengeCompleteResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
