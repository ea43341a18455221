#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Console identity of a login request (not sent by this build).
struct NintendoLoginData {
    std::optional<std::string> UserId;
    std::optional<std::string> NickName;
    std::optional<std::string> NSAId;
    std::optional<std::vector<std::byte>> NSAIdToken;

    NintendoLoginData() = default;
    NintendoLoginData(std::optional<std::string> userId, std::optional<std::string> nickName,
                      std::optional<std::string> nsaId, std::optional<std::vector<std::byte>> nsaIdToken)
        : UserId(std::move(userId)),
          NickName(std::move(nickName)),
          NSAId(std::move(nsaId)),
          NSAIdToken(std::move(nsaIdToken)) {}

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
