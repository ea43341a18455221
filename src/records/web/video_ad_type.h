#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A rewarded-video placement.
#define QUENDRA_VIDEO_AD_TYPE_MEMBERS(X) \
    X(Lobby, 0)                          \
    X(Shop, 1)                           \
    X(ChipPaymentPanel, 2)               \
    X(MultiplyMatchRewards, 3)           \
    X(RecoverTournamentEntry, 4)         \
    X(EnterTournament, 5)                \
    X(ContinueChallenge, 6)              \
    X(HighLowGame, 7)                    \
    X(LuckySpin, 8)                      \
    X(RechargeItem, 9)
enum class VideoAdType : std::int32_t { QUENDRA_VIDEO_AD_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of VideoAdType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(VideoAdType, QUENDRA_VIDEO_AD_TYPE_MEMBERS)
#undef QUENDRA_VIDEO_AD_TYPE_MEMBERS

} // namespace QuendraService
