#pragma once
#include "records/web/challenge_item_type.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Upload of one finished challenge step.
struct ChallengeStepResultRequest {
    QuendraService::ChallengeItemType ChallengeSet{};
    std::int32_t StepNumber = 0;
    std::string ResultDigest;
    std::uint8_t StepStars = 0;

    ChallengeStepResultRequest() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
