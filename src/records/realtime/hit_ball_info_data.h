#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/vector3.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The last shot the session client knows of, with its shooter; travels only inside a rejoin request.
struct HitBallInfoData : WireRecord<HitBallInfoData> {
    Quendra::Vector3 ForceDirection;
    Quendra::Vector3 ForcePosition;
    float CuePower = 0.0f;
    // Shooter: the own id for a sent shot, the opponent's for a replayed one.
    std::string PlayerId;
    // Shots of either side since the session client was created.
    std::int32_t HitCount = 0;

    HitBallInfoData() = default;
    HitBallInfoData(Quendra::Vector3 forceDirection, Quendra::Vector3 forcePosition, float cuePower,
                    std::string playerId, std::int32_t hitCount)
        : ForceDirection(forceDirection),
          ForcePosition(forcePosition),
          CuePower(cuePower),
          PlayerId(std::move(playerId)),
          HitCount(hitCount) {}

    static constexpr std::string_view RecordName = "HitBallInfoData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&HitBallInfoData::ForceDirection),
                               WireForm::Field(&HitBallInfoData::ForcePosition),
                               WireForm::Field(&HitBallInfoData::CuePower), WireForm::Field(&HitBallInfoData::PlayerId),
                               WireForm::Field(&HitBallInfoData::HitCount));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
