#pragma once
#include "records/web/game_type.h"
#include "records/web/objective_type.h"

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
