#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/vector3.h"
#include "records/realtime/hit_ball_info_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The rejoin request after a lost link (operation 9, sent with the session id).
struct ReconnectToSessionData : WireRecord<ReconnectToSessionData> {
    std::string PlayerId;
    // The last shot this client knows of; required when packing.
    std::optional<QuendraNetwork::HitBallInfoData> HitBallInfoData;
    // This client's ball-in-hand placement the server has not echoed yet; zero when there is none.
    Quendra::Vector3 RepositionPosition;
    bool RepositionExists = false;

    ReconnectToSessionData() = default;
    // No pending placement.
    ReconnectToSessionData(QuendraNetwork::HitBallInfoData hitBallInfo, std::string playerId)
        : PlayerId(std::move(playerId)), HitBallInfoData(std::move(hitBallInfo)) {}
    ReconnectToSessionData(QuendraNetwork::HitBallInfoData hitBallInfo, std::string playerId,
                           Quendra::Vector3 repositionPosition, bool repositionExists)
        : PlayerId(std::move(playerId)),
          HitBallInfoData(std::move(hitBallInfo)),
          RepositionPosition(repositionPosition),
          RepositionExists(repositionExists) {}

    static constexpr std::string_view RecordName = "ReconnectToSessionData";
    // The wire order differs from the declaration order.
    static constexpr auto WireFields() {
        using R = ReconnectToSessionData;
        return std::make_tuple(WireForm::Field(&R::HitBallInfoData), WireForm::Field(&R::RepositionExists),
                               WireForm::Field(&R::RepositionPosition), WireForm::Field(&R::PlayerId));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
