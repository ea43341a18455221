#pragma once
#include "records/web/game_type.h"
#include "records/web/price_type.h"
#include "records/web/publisher.h"
#include "records/web/tournament_round_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace Quendra::Model {

// One tier of a game type's tournament ladder, as the login reply lists them: entry fee, unlock rules, rounds.
struct TournamentTierData {
    QuendraService::GameType GameType{};
    QuendraService::Publisher Publisher{};
    QuendraService::PriceType EntryPriceType{};
    std::int32_t TierIndex = 0;
    std::int32_t EntryGoldFee = 0;
    std::int32_t EntryChipFee = 0;
    bool IsEnabled = false;
    std::uint8_t ViewIndex = 0;
    std::uint8_t LevelRequirement = 0;
    std::optional<std::vector<TournamentRoundData>> Rounds;

    TournamentTierData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace Quendra::Model
