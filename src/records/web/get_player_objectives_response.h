#pragma once
#include "records/web/player_objective_data.h"

#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/GetPlayerObjectives" and "user/ReplaceUserObjective".
struct GetPlayerObjectivesResponse {
    std::optional<std::vector<QuendraService::PlayerObjectiveData>> Objectives;

    GetPlayerObjectivesResponse() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
