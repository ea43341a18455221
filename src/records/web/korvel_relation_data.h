#pragma once
#include "records/web/korvel_relation_type.h"
#include "records/web/player_online_state.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One relation of the player.
struct KorvelRelationData {
    std::string UserId;
    std::string UserName;
    std::string DisplayName;
    std::string DivisionName;
    QuendraService::PlayerOnlineState PlayerOnlineState{};
    QuendraService::KorvelRelationType KorvelRelationType{};
    std::string PushNotifId;
    std::string FacebookId;
    std::string GoogleId;
    std::string AppleId;
    std::string Surname;
    double Elo = 0.0;
    bool FlagShown = false;
    std::string Location;
    std::string ImageUrl;
    std::int32_t Level = 0;

    KorvelRelationData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
