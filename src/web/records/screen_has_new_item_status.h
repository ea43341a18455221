#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A lobby screen that can mark new content.
enum class ScreenHasNewItemStatus : std::int32_t {
    Shop = 0,
    Equipment = 1,
    Chests = 2,
    Promotions = 3,
    Gold = 4,
    Chips = 5,
};

// The members of ScreenHasNewItemStatus by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ScreenHasNewItemStatus) {
    return std::to_array<Quendra::JsonEnumEntry<ScreenHasNewItemStatus>>({
        {ScreenHasNewItemStatus::Shop, "Shop"},
        {ScreenHasNewItemStatus::Equipment, "Equipment"},
        {ScreenHasNewItemStatus::Chests, "Chests"},
        {ScreenHasNewItemStatus::Promotions, "Promotions"},
        {ScreenHasNewItemStatus::Gold, "Gold"},
        {ScreenHasNewItemStatus::Chips, "Chips"},
    });
}

} // namespace QuendraService
