#include "records/web/trophy_item_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& TrophyItemData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info =
        Quendra::JsonRecord<TrophyItemData>("QuendraService.TrophyItemData", JsonField("Name", &TrophyItemData::Name),
                                            JsonField("Description", &TrophyItemData::Description),
                                            JsonField("LastGivenDate", &TrophyItemData::LastGivenDate),
                                            JsonField("EarnedCount", &TrophyItemData::EarnedCount),
                                            JsonField("EarnDescription", &TrophyItemData::EarnDescription),
                                            JsonField("TrophyType", &TrophyItemData::TrophyType));
    return info;
}

} // namespace QuendraService
