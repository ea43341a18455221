#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// How two turn records disagree; the first difference found decides. Values from the peer outside the members are kept unchanged.
enum class SyncMismatchType : std::int32_t {
    OK = 0,
    DifferentId = 1,
    TransformData = 2,
    BigTransformData = 3,
    GameRules = 4,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(SyncMismatchType) {
    return std::to_array<Quendra::JsonEnumEntry<SyncMismatchType>>({
        {SyncMismatchType::OK, "OK"},
        {SyncMismatchType::DifferentId, "DifferentId"},
        {SyncMismatchType::TransformData, "TransformData"},
        {SyncMismatchType::BigTransformData, "BigTransformData"},
        {SyncMismatchType::GameRules, "GameRules"},
    });
}

} // namespace QuendraNetwork
