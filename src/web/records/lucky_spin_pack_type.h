#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Kind of a lucky-spin pack.
enum class LuckySpinPackType : std::int32_t {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
    Emerald = 3,
    Diamond = 4,
    Korvel = 5,
    Goose = 6,
    NewPack = 7,
    LuckySpinTypeMax = 8,
};

// The members of LuckySpinPackType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(LuckySpinPackType) {
    return std::to_array<Quendra::JsonEnumEntry<LuckySpinPackType>>({
        {LuckySpinPackType::Bronze, "Bronze"},
        {LuckySpinPackType::Silver, "Silver"},
        {LuckySpinPackType::Gold, "Gold"},
        {LuckySpinPackType::Emerald, "Emerald"},
        {LuckySpinPackType::Diamond, "Diamond"},
        {LuckySpinPackType::Korvel, "Korvel"},
        {LuckySpinPackType::Goose, "Goose"},
        {LuckySpinPackType::NewPack, "NewPack"},
        {LuckySpinPackType::LuckySpinTypeMax, "LuckySpinTypeMax"},
    });
}

} // namespace QuendraService
