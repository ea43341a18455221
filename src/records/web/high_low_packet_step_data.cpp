#include "records/web/high_low_packet_step_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& HighLowPacketStepData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<HighLowPacketStepData>(
        "QuendraService.HighLowPacketStepData", JsonField("Index", &HighLowPacketStepData::Index),
        JsonField("ItemDetailData", &HighLowPacketStepData::ItemDetailData));
    return info;
}

} // namespace QuendraService
