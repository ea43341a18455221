/*
 * Builds the text of a shot from its two vectors and cue power, in wire order.
 */
#include "records/realtime/hit_ball_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string HitBallData::ToString() const {
    return "HitBallData: Direction: " + RecordText::Vector(ForceDirection) +
           "Position: " + RecordText::Vector(ForcePosition) + "CuePower: " + RecordText::Number(CuePower);
}

} // namespace QuendraNetwork
