#include "records/web/division_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& DivisionData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<DivisionData>(
        "QuendraService.DivisionData", JsonField("DivisionId", &DivisionData::DivisionId),
        JsonField("DivisionName", &DivisionData::DivisionName), JsonField("MinElo", &DivisionData::MinElo),
        JsonField("MaxElo", &DivisionData::MaxElo));
    return info;
}

} // namespace QuendraService
