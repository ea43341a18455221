#pragma once
#include <array>
#include <cstdint>

#include "platform/json/json_enum_entry.h"

namespace QuendraNetwork {

// Where a ball is; snapshot entries carry it. Values from the peer outside the members are kept unchanged.
enum class BallState : std::int32_t {
    OnTable = 0,
    Pocketed = 1,
    Out = 2,
};

// The members by name, for logs, JSON and range checks (Quendra::EnumName, Quendra::EnumIsDefined).
constexpr auto JsonEnumEntries(BallState) {
    return std::to_array<Quendra::JsonEnumEntry<BallState>>({
        {BallState::OnTable, "OnTable"},
        {BallState::Pocketed, "Pocketed"},
        {BallState::Out, "Out"},
    });
}

} // namespace QuendraNetwork
