#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The class of an item; one item per class from cue stick to watch can be equipped.
enum class ItemClassType : std::int32_t {
    CueStick = 1,
    Glove = 2,
    Glass = 3,
    Chalk = 4,
    Watch = 5,
    Booster = 7,
    Ticket = 8,
    Chest = 9,
};

// The members of ItemClassType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ItemClassType) {
    return std::to_array<Quendra::JsonEnumEntry<ItemClassType>>({
        {ItemClassType::CueStick, "CueStick"},
        {ItemClassType::Glove, "Glove"},
        {ItemClassType::Glass, "Glass"},
        {ItemClassType::Chalk, "Chalk"},
        {ItemClassType::Watch, "Watch"},
        {ItemClassType::Booster, "Booster"},
        {ItemClassType::Ticket, "Ticket"},
        {ItemClassType::Chest, "Chest"},
    });
}

} // namespace QuendraService
