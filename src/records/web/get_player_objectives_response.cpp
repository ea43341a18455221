#include "records/web/get_player_objectives_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& GetPlayerObjectivesResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<GetPlayerObjectivesResponse>(
        "QuendraService.GetPlayerObjectivesResponse",
        JsonField("Objectives", &GetPlayerObjectivesResponse::Objectives));
    return info;
}

} // namespace QuendraService
