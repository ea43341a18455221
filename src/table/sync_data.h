#pragma once
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "table/ball_state.h"

namespace Quendra {

// The snapshot of one ball: pose and state. Every teleport to a given pose goes through one (respots,
// turn snapshots, undo). Handed to V2Ball::Sync, which keeps it until the teleport has read it.
struct SyncData {
    Vector3 Position;
    Quaternion Rotation;
    BallState State = BallState::OnTable;

    SyncData() = default;
    SyncData(Vector3 position, Quaternion rotation, BallState state)
        : Position(position), Rotation(rotation), State(state) {}
};

} // namespace Quendra
