/*
 * Describes a body of two enums: GameType is optional and can be unset, while ObjectiveType is a
 * plain enum that starts at 0 and always holds some value.
 */
#include "records/web/progress_in_game_objective_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ProgressInGameObjectiveRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ProgressInGameObjectiveRequest>(
        "QuendraService.ProgressInGameObjectiveRequest",
        JsonField("GameType", &ProgressInGameObjectiveRequest::GameType),
        JsonField("ObjectiveType", &ProgressInGameObjectiveRequest::ObjectiveType));
    return info;
}

} // namespace QuendraService
