#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Whether a placement's limit is a count or a period.
#define QUENDRA_VIDEO_AD_LIMIT_TYPE_MEMBERS(X) \
    X(Numerable, 0)                            \
    X(Periodic, 1)
enum class VideoAdLimitType : std::int32_t { QUENDRA_VIDEO_AD_LIMIT_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of VideoAdLimitType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(VideoAdLimitType, QUENDRA_VIDEO_AD_LIMIT_TYPE_MEMBERS)
#undef QUENDRA_VIDEO_AD_LIMIT_TYPE_MEMBERS

} // namespace QuendraService
