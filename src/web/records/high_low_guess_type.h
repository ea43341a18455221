#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A high-low guess.
enum class HighLowGuessType : std::int32_t {
    Low = 0,
    High = 1,
    HighLowGuessTypeMax = 2,
};

// The members of HighLowGuessType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(HighLowGuessType) {
    return std::to_array<Quendra::JsonEnumEntry<HighLowGuessType>>({
        {HighLowGuessType::Low, "Low"},
        {HighLowGuessType::High, "High"},
        {HighLowGuessType::HighLowGuessTypeMax, "HighLowGuessTypeMax"},
    });
}

} // namespace QuendraService
