/*
 * Decides whether two cue poses count as the same and renders a pose as text.
 */
#include "records/realtime/cue_sync_data.h"

#include "records/realtime/pose_tolerance.h"
#include "records/realtime/record_text.h"

namespace QuendraNetwork {

bool CueSyncData::IsEqualTo(const CueSyncData& other) const {
    return PoseTolerance::SamePosition(Position, other.Position) &&
           PoseTolerance::SameRotation(Rotation, other.Rotation);
}

// Power and SpinPos are not in the text, so two different records can print alike.
std::string CueSyncData::ToString() const {
    return "CueSync Data: " + RecordText::Vector(Position) + " - " + RecordText::Rotation(Rotation);
}

} // namespace QuendraNetwork
