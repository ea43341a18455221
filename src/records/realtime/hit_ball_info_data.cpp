/*
 * Builds the last shot's text through a temporary HitBallData, then appends the shooter and the
 * count.
 */
#include "records/realtime/hit_ball_info_data.h"

#include "records/realtime/hit_ball_data.h"

namespace QuendraNetwork {

std::string HitBallInfoData::ToString() const {
    return HitBallData(ForceDirection, ForcePosition, CuePower).ToString() + "PlayerId: " + PlayerId +
           "HitCount: " + std::to_string(HitCount);
}

} // namespace QuendraNetwork
