#pragma once
#include "platform/json/guid.h"
#include "records/web/price_type.h"

#include <cstdint>
#include <optional>

namespace Quendra {
class JsonRecordInfo;
}

namespace Quendra::Model {

// One round of a tournament tier: its prize and the prices to skip to it or continue in it.
struct TournamentRoundData {
    std::uint8_t RoundIndex = 0;
    QuendraService::PriceType RoundRewardPriceType{};
    std::int32_t RoundReward = 0;
    QuendraService::PriceType SkipPriceType{};
    std::int32_t SkipAmount = 0;
    QuendraService::PriceType ContinuePriceType{};
    std::int32_t ContinueAmount = 0;
    std::optional<Quendra::Guid> ShopDefinitionIdReward;

    TournamentRoundData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace Quendra::Model
