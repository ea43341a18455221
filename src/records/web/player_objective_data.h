#pragma once
#include "platform/json/date_time.h"
#include "records/web/korvel_pass_type.h"
#include "records/web/objective_difficulty.h"
#include "records/web/objective_state.h"
#include "records/web/objective_type.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One mission of the player.
struct PlayerObjectiveData {
    std::string Id;
    QuendraService::ObjectiveType Type{};
    std::int32_t Progress = 0;
    std::int32_t ProgressGoal = 0;
    QuendraService::ObjectiveState State{};
    Quendra::DateTime ExpireDate;
    std::string Description;
    std::int32_t RewardValue = 0;
    QuendraService::KorvelPassType KorvelPassObjectiveType{};
    std::string ImageName;
    QuendraService::ObjectiveDifficulty Difficulty{};

    PlayerObjectiveData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
