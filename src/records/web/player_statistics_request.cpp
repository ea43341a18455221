/*
 * Defines the filling constructor and the table that ties each JSON key of the request to a
 * member.
 */
#include "records/web/player_statistics_request.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

PlayerStatisticsRequest::PlayerStatisticsRequest(std::string userId, std::optional<QuendraService::GameType> gameType)
    : UserId(std::move(userId)), GameType(gameType) {}

const Quendra::JsonRecordInfo& PlayerStatisticsRequest::JsonInfo() {
    using Quendra::JsonField;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto info = Quendra::JsonRecord<PlayerStatisticsRequest>(
        "QuendraService.PlayerStatisticsRequest", JsonField("UserId", &PlayerStatisticsRequest::UserId),
        JsonField("GameType", &PlayerStatisticsRequest::GameType));
    return info;
}

} // namespace QuendraService
