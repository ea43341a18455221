#pragma once
#include <cstdint>
#include <string>
#include "social/friend_type.h"

namespace QuendraService {
struct KorvelRelationData;
enum class PlayerOnlineState : std::uint8_t;
} // namespace QuendraService

namespace Quendra::UI {

// One friend as the friend views show it, built from a relation record of the server.
struct FriendItemData {
    std::string PlayerId;
    std::string PlayerName;
    std::string DisplayName;
    std::string DivisionName;
    std::string Location;
    bool IsFlagShown = false;
    std::int32_t Level = 0;
    std::string ImageUrl;
    std::string FacebookId;
    std::string AppleId;
    Quendra::FriendType FriendType = Quendra::FriendType::OfflineFriend;

    static FriendItemData From(const QuendraService::KorvelRelationData& relation);
    // Offline is an offline friend, available an online one, any other value busy.
    static Quendra::FriendType TypeOf(QuendraService::PlayerOnlineState state);
};

} // namespace Quendra::UI
