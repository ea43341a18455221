/*
 * Numbers the rewarded-video placements from 0 to 9 without gaps and pairs each with its name for
 * the JSON layer; a new placement needs both an enumerator and a table row.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// A rewarded-video placement.
enum class VideoAdType : std::int32_t {
    // Also what a zero-initialised VideoAdType holds, so an unset placement looks the same as
    // Lobby.
    Lobby = 0,
    Shop = 1,
    ChipPaymentPanel = 2,
    MultiplyMatchRewards = 3,
    RecoverTournamentEntry = 4,
    EnterTournament = 5,
    ContinueChallenge = 6,
    HighLowGame = 7,
    LuckySpin = 8,
    RechargeItem = 9,
};

// The members of VideoAdType by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(VideoAdType) {
    // Each row repeats its enumerator's spelling, which is the key a name-keyed JSON map uses.
    return std::to_array<Quendra::JsonEnumEntry<VideoAdType>>({
        {VideoAdType::Lobby, "Lobby"},
        {VideoAdType::Shop, "Shop"},
        {VideoAdType::ChipPaymentPanel, "ChipPaymentPanel"},
        {VideoAdType::MultiplyMatchRewards, "MultiplyMatchRewards"},
        {VideoAdType::RecoverTournamentEntry, "RecoverTournamentEntry"},
        {VideoAdType::EnterTournament, "EnterTournament"},
        {VideoAdType::ContinueChallenge, "ContinueChallenge"},
        {VideoAdType::HighLowGame, "HighLowGame"},
        {VideoAdType::LuckySpin, "LuckySpin"},
        {VideoAdType::RechargeItem, "RechargeItem"},
    });
}

} // namespace QuendraService
