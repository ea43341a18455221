#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// Rarity of a catalogue item.
enum class ItemRarityType : std::uint8_t {
    Undefined = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
};

// The members of ItemRarityType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ItemRarityType) {
    return std::to_array<Quendra::JsonEnumEntry<ItemRarityType>>({
        {ItemRarityType::Undefined, "Undefined"},
        {ItemRarityType::Common, "Common"},
        {ItemRarityType::Uncommon, "Uncommon"},
        {ItemRarityType::Rare, "Rare"},
        {ItemRarityType::Epic, "Epic"},
        {ItemRarityType::Legendary, "Legendary"},
    });
}

} // namespace QuendraService
