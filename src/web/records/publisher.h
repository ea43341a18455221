#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The build's publisher (bit flags).
enum class Publisher : std::uint8_t {
    Varnel = 1,
    Tessam = 2,
    Brosk = 4,
    Haldor = 8,
};

// The members of Publisher by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(Publisher) {
    return std::to_array<Quendra::JsonEnumEntry<Publisher>>({
        {Publisher::Varnel, "Varnel"},
        {Publisher::Tessam, "Tessam"},
        {Publisher::Brosk, "Brosk"},
        {Publisher::Haldor, "Haldor"},
    });
}

constexpr bool JsonEnumIsFlags(Publisher) { return true; }

} // namespace QuendraService
