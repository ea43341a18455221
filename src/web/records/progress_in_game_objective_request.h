#pragma once
#include "web/records/game_type.h"
#include "web/records/objective_type.h"

#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "user/progressplayerobjective/".
struct ProgressInGameObjectiveRequest {
    std::optional<QuendraService::GameType> GameType;
    QuendraService::ObjectiveType ObjectiveType{};

    ProgressInGameObjectiveRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
