#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The live pose of the aiming cue, shown to the other player.
struct CueSyncData : WireRecord<CueSyncData> {
    Quendra::Vector3 Position;
    Quendra::Quaternion Rotation;
    // Power drawn on the power control, 0..1.
    float Power = 0.0f;
    // Spin point (x sideways, y up and down).
    Quendra::Vector2 SpinPos;

    CueSyncData() = default;
    CueSyncData(Quendra::Vector3 position, Quendra::Quaternion rotation, float power, Quendra::Vector2 spinPos)
        : Position(position), Rotation(rotation), Power(power), SpinPos(spinPos) {}
    CueSyncData(float px, float py, float pz, float rx, float ry, float rz, float rw, float power, float spinX,
                float spinY)
        : CueSyncData({px, py, pz}, {rx, ry, rz, rw}, power, {spinX, spinY}) {}

    static constexpr std::string_view RecordName = "CueSyncData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&CueSyncData::Position), WireForm::Field(&CueSyncData::Rotation),
                               WireForm::Field(&CueSyncData::Power), WireForm::Field(&CueSyncData::SpinPos));
    }

    // Same pose: positions within 1e-5 and rotations with a dot product above 1 - 1e-6. Power and
    // spin are ignored, so a change of only those sends no new pose; q and -q count as different.
    bool IsEqualTo(const CueSyncData& other) const;
    std::string ToString() const;
};

} // namespace QuendraNetwork
