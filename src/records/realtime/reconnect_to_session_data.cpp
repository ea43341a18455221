/*
 * Builds the one-line log text of a rejoin request from its shot and player id.
 */
#include "records/realtime/reconnect_to_session_data.h"

#include "records/realtime/record_text.h"

namespace QuendraNetwork {

std::string ReconnectToSessionData::ToString() const {
    // A request without a shot prints a default-constructed one, so logging never reads an empty
    // optional.
    const QuendraNetwork::HitBallInfoData shot = HitBallInfoData.value_or(QuendraNetwork::HitBallInfoData());
    return "ReconnectToSessionData: Direction: " + RecordText::Vector(shot.ForceDirection) +
           " Position: " + RecordText::Vector(shot.ForcePosition) + " CuePower: " + RecordText::Number(shot.CuePower) +
           " Player: " + shot.PlayerId + " PlayerId: " + PlayerId;
}

} // namespace QuendraNetwork
