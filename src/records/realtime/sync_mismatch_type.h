#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// How two turn records disagree; the first difference found decides. Values from the peer outside the members are kept unchanged.
#define QUENDRA_SYNC_MISMATCH_TYPE_MEMBERS(X) \
    X(OK, 0)                                  \
    X(DifferentId, 1)                         \
    X(TransformData, 2)                       \
    X(BigTransformData, 3)                    \
    X(GameRules, 4)
enum class SyncMismatchType : std::int32_t { QUENDRA_SYNC_MISMATCH_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
QUENDRA_ENUM_ENTRIES(SyncMismatchType, QUENDRA_SYNC_MISMATCH_TYPE_MEMBERS)
#undef QUENDRA_SYNC_MISMATCH_TYPE_MEMBERS

} // namespace QuendraNetwork
