#include "records/web/last_played_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LastPlayedData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<LastPlayedData>("QuendraService.LastPlayedData", JsonField("FbId", &LastPlayedData::FbId),
                                            JsonField("Won", &LastPlayedData::Won));
    return info;
}

} // namespace QuendraService
