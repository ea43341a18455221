#pragma once
#include "records/web/challenge_item_type.h"

#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player's stars in one challenge step.
struct ChallengeProgress {
    QuendraService::ChallengeItemType ChallengeItemType{};
    std::int32_t ChallengeStep = 0;
    std::uint8_t StepScore = 0;

    ChallengeProgress() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
