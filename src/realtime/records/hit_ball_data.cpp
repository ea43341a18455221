/*
 * Writes a shot as one line of text: direction, position and power, each after its label.
 */
#include "realtime/records/hit_ball_data.h"

#include "realtime/records/record_text.h"

namespace QuendraNetwork {

std::string HitBallData::ToString() const {
    return "HitBallData: Direction: " + RecordText::Vector(ForceDirection) +
           "Position: " + RecordText::Vector(ForcePosition) + "CuePower: " + RecordText::Number(CuePower);
}

} // namespace QuendraNetwork
