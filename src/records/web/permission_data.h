#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One permission of the social-network account, as its graph lists it.
struct PermissionItemData {
    std::string permission;
    std::string status;

    static const Quendra::JsonRecordInfo& JsonInfo();
};

// The graph's answer to "me/permissions".
struct PermissionData {
    std::optional<std::vector<PermissionItemData>> data;

    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
