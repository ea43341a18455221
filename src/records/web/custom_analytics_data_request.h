#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A free-form analytics event ("log/logcustomanalyticsdata").
struct CustomAnalyticsDataRequest {
    std::string DeviceId;
    std::string Platform;
    std::string Category;
    std::string Value;

    CustomAnalyticsDataRequest() = default;
    CustomAnalyticsDataRequest(std::string deviceId, std::string platform, std::string category, std::string value)
        : DeviceId(std::move(deviceId)),
          Platform(std::move(platform)),
          Category(std::move(category)),
          Value(std::move(value)) {}

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
