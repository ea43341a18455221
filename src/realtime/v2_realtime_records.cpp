#include "realtime/v2_realtime_records.h"

#include "platform/realtime/realtime_framing.h"

namespace Quendra {

void V2RealtimeRecords::InitSerializers() {
    for (std::uint8_t code = 0; code < kCustomSerilizationCodeCount; ++code) RealtimeFraming::RegisterCustomType(code);
}

} // namespace Quendra
