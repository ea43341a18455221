#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "records/web/challenge_step_result_request.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One challenge-progress upload made while offline, kept for the replay after the next login.
struct OfflineChallengeRequest {
    std::int32_t Index = 0;
    QuendraService::ChallengeStepResultRequest Request;
    std::string Url;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    static const Quendra::JsonRecordInfo& JsonInfo();
};

// The stored queue of offline challenge uploads.
struct OfflineChallengeRequestData {
    std::vector<QuendraService::OfflineChallengeRequest> SavedRequests;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
