#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// What a relation request does.
#define QUENDRA_RELATION_REQUEST_TYPE_MEMBERS(X) \
    X(AddOrAccept, 0)                            \
    X(RemoveOrReject, 1)
enum class RelationRequestType : std::int32_t { QUENDRA_RELATION_REQUEST_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of RelationRequestType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(RelationRequestType, QUENDRA_RELATION_REQUEST_TYPE_MEMBERS)
#undef QUENDRA_RELATION_REQUEST_TYPE_MEMBERS

} // namespace QuendraService
