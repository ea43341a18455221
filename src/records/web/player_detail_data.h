#pragma once
#include "records/web/user_item_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Reply of "user/getplayerdetails": another player's profile.
struct PlayerDetailData {
    std::string Name;
    std::string ImageUrl;
    std::string FacebookId;
    std::int32_t Level = 0;
    double Elo = 0.0;
    std::string DivisionName;
    std::string Location;
    bool IsFlagShown = false;
    std::optional<std::vector<QuendraService::UserItemData>> EquippedItems;
    std::string DisplayName;
    std::string AppleId;

    PlayerDetailData() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
