#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Whether a placement's limit is a count or a period.
enum class VideoAdLimitType : std::int32_t {
    Numerable = 0,
    Periodic = 1,
};

// The members of VideoAdLimitType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(VideoAdLimitType) {
    return std::to_array<Quendra::JsonEnumEntry<VideoAdLimitType>>({
        {VideoAdLimitType::Numerable, "Numerable"},
        {VideoAdLimitType::Periodic, "Periodic"},
    });
}

} // namespace QuendraService
