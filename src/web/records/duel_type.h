#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The kind of a friend duel.
enum class DuelType : std::uint8_t {
    None = 0,
    Casual = 1,
    Ranked = 2,
    DuelTypeMax = 3,
};

// The members of DuelType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(DuelType) {
    return std::to_array<Quendra::JsonEnumEntry<DuelType>>({
        {DuelType::None, "None"},
        {DuelType::Casual, "Casual"},
        {DuelType::Ranked, "Ranked"},
        {DuelType::DuelTypeMax, "DuelTypeMax"},
    });
}

} // namespace QuendraService
