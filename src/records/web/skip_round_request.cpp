#include "records/web/skip_round_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& SkipRoundRequest::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<SkipRoundRequest>("QuendraService.SkipRoundRequest",
                                                                   JsonField("GameType", &SkipRoundRequest::GameType));
    return info;
}

} // namespace QuendraService
