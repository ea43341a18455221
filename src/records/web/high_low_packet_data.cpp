#include "records/web/high_low_packet_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& HighLowPacketData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<HighLowPacketData>(
        "QuendraService.HighLowPacketData", JsonField("Index", &HighLowPacketData::Index),
        JsonField("EntryPriceType", &HighLowPacketData::EntryPriceType),
        JsonField("EntryPrice", &HighLowPacketData::EntryPrice),
        JsonField("RenewPriceType", &HighLowPacketData::RenewPriceType),
        JsonField("RenewPrice", &HighLowPacketData::RenewPrice),
        JsonField("HighLowPacketSteps", &HighLowPacketData::HighLowPacketSteps));
    return info;
}

} // namespace QuendraService
