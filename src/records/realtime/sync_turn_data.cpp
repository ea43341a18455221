/*
 * Compares two end-of-turn snapshots ball by ball and lists a snapshot as text, leaving the
 * tolerance for each ball to TransformData.
 */
#include "records/realtime/sync_turn_data.h"

#include <algorithm>

namespace QuendraNetwork {

SyncMismatchType SyncTurnData::IsEqualTo(const SyncTurnData& other) const {
    if (CurrentPlayerID != other.CurrentPlayerID) return SyncMismatchType::DifferentId;
    // The loop below walks only this record's entries, so without this check a ball present only
    // in `other` would go unnoticed.
    if (BallArray.size() != other.BallArray.size()) return SyncMismatchType::TransformData;
    for (const TransformData& mine : BallArray) {
        const auto theirs = std::find_if(other.BallArray.begin(), other.BallArray.end(),
                                         [&](const TransformData& entry) { return entry.ID == mine.ID; });
        if (theirs == other.BallArray.end()) return SyncMismatchType::TransformData;
        bool bigError = false;
        // Stops at the first differing entry: a slightly moved ball listed first hides a far-off
        // one after it.
        if (!mine.IsEqualTo(*theirs, bigError))
            return bigError ? SyncMismatchType::BigTransformData : SyncMismatchType::TransformData;
    }
    return SyncMismatchType::OK;
}

std::string SyncTurnData::ToString() const {
    std::string text;
    for (const TransformData& entry : BallArray) text += entry.ToString() + "\n";
    return text;
}

} // namespace QuendraNetwork
