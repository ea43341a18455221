#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "records/realtime/ball_state.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// One ball of a table snapshot; receivers match entries to balls by ID.
struct TransformData : WireRecord<TransformData> {
    // The ball's id, unique on its table.
    std::int32_t ID = 0;
    BallState State = BallState::OnTable;
    // World position and rotation of the ball's rigid body.
    Quendra::Vector3 Position;
    Quendra::Quaternion Rotation;

    TransformData() = default;
    TransformData(std::int32_t id, BallState state, Quendra::Vector3 position, Quendra::Quaternion rotation)
        : ID(id), State(state), Position(position), Rotation(rotation) {}

    static constexpr std::string_view RecordName = "TransformData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&TransformData::ID), WireForm::Field(&TransformData::State),
                               WireForm::Field(&TransformData::Position), WireForm::Field(&TransformData::Rotation));
    }

    // True when id, state and position agree (rotation is ignored). On a mismatch `bigError` tells
    // whether the positions are more than about 1.41 units apart; it is false whenever they coincide.
    bool IsEqualTo(const TransformData& other, bool& bigError) const;
    std::string ToString() const;
};

} // namespace QuendraNetwork
