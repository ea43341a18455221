#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/vector3.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// One shot: applied locally by the shooter and replayed unchanged by every other client.
struct HitBallData : WireRecord<HitBallData> {
    // World-space stroke direction; the cue ball gets ForceDirection * CuePower as an impulse.
    Quendra::Vector3 ForceDirection;
    // Spin point on the cue ball (x sideways, y up and down).
    Quendra::Vector3 ForcePosition;
    float CuePower = 0.0f;

    HitBallData() = default;
    HitBallData(Quendra::Vector3 forceDirection, Quendra::Vector3 forcePosition, float cuePower)
        : ForceDirection(forceDirection), ForcePosition(forcePosition), CuePower(cuePower) {}
    HitBallData(float dirX, float dirY, float dirZ, float posX, float posY, float posZ, float cuePower)
        : HitBallData({dirX, dirY, dirZ}, {posX, posY, posZ}, cuePower) {}

    static constexpr std::string_view RecordName = "HitBallData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&HitBallData::ForceDirection),
                               WireForm::Field(&HitBallData::ForcePosition), WireForm::Field(&HitBallData::CuePower));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
