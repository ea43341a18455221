#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// What a relation request does.
enum class RelationRequestType : std::int32_t {
    AddOrAccept = 0,
    RemoveOrReject = 1,
};

// The members of RelationRequestType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(RelationRequestType) {
    return std::to_array<Quendra::JsonEnumEntry<RelationRequestType>>({
        {RelationRequestType::AddOrAccept, "AddOrAccept"},
        {RelationRequestType::RemoveOrReject, "RemoveOrReject"},
    });
}

} // namespace QuendraService
