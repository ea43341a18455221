#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A high-low guess.
#define QUENDRA_HIGH_LOW_GUESS_TYPE_MEMBERS(X) \
    X(Low, 0)                                  \
    X(High, 1)                                 \
    X(HighLowGuessTypeMax, 2)
enum class HighLowGuessType : std::int32_t { QUENDRA_HIGH_LOW_GUESS_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of HighLowGuessType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(HighLowGuessType, QUENDRA_HIGH_LOW_GUESS_TYPE_MEMBERS)
#undef QUENDRA_HIGH_LOW_GUESS_TYPE_MEMBERS

} // namespace QuendraService
