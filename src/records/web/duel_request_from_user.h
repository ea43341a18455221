#pragma once
#include "records/web/game_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A pushed duel request of a friend.
struct DuelRequestFromUser {
    std::string FromUserId;
    std::string FromUserName;
    QuendraService::GameType GameType{};
    std::string DuelId;
    std::optional<double> Elo;

    DuelRequestFromUser() = default;

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
