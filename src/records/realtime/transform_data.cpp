/*
 * Compares one ball's entry with another within the position tolerance of PoseTolerance, and
 * formats an entry for logs.
 */
#include "records/realtime/transform_data.h"

#include "records/realtime/pose_tolerance.h"
#include "records/realtime/qd_serializer_extensions.h"
#include "records/realtime/record_text.h"

namespace QuendraNetwork {

bool TransformData::IsEqualTo(const TransformData& other, bool& bigError) const {
    // Cleared first, so a value left over from the caller's previous comparison can't survive a
    // match.
    bigError = false;
    const bool samePosition = PoseTolerance::SamePosition(Position, other.Position);
    // A wrong id or state at the same position returns false with `bigError` still false.
    if (samePosition) return ID == other.ID && State == other.State;
    bigError = PoseTolerance::FarApart(Position, other.Position);
    return false;
}

std::string TransformData::ToString() const {
    return "ID: " + std::to_string(ID) + ", State: " + RecordText::Enum(State) +
           ", Pos: " + QdSerializerExtensions::ToLongString(Position) +
           ", Rot: " + QdSerializerExtensions::ToLongString(Rotation);
}

} // namespace QuendraNetwork
