/*
 * Registers the record type codes with the framing and screens a shot's numbers.
 */
#include "realtime/v2_realtime_records.h"

#include <cmath>
#include "platform/realtime/realtime_framing.h"

namespace Quendra {

void V2RealtimeRecords::InitSerializers() {
    // Covers codes 0 to count - 1, so a new code must stay below the count.
    for (std::uint8_t code = 0; code < kCustomSerilizationCodeCount; ++code) RealtimeFraming::RegisterCustomType(code);
}

bool V2RealtimeRecords::IsPlayableShot(const QuendraNetwork::HitBallData& shot) {
    const auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    // Zero power passes, and so does a zero direction.
    return finite(shot.ForceDirection) && finite(shot.ForcePosition) && std::isfinite(shot.CuePower) &&
           shot.CuePower >= 0.0f;
}

} // namespace Quendra
