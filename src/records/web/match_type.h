#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The kind of match being played.
#define QUENDRA_MATCH_TYPE_MEMBERS(X) \
    X(Normal, 0)                      \
    X(Tournament, 1)                  \
    X(Practice, 2)                    \
    X(Friendly, 3)                    \
    X(Challenge, 4)                   \
    X(NormalRound, 5)                 \
    X(Tutorial, 6)                    \
    X(SoloChallenge, 7)               \
    X(VersusAI, 8)                    \
    X(Hotseat, 9)
enum class MatchType : std::int32_t { QUENDRA_MATCH_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of MatchType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(MatchType, QUENDRA_MATCH_TYPE_MEMBERS)
#undef QUENDRA_MATCH_TYPE_MEMBERS

} // namespace QuendraService
