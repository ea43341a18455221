#pragma once
#include "records/web/price_type.h"

#include <cstdint>
#include <string_view>

namespace Quendra::Constants {

// Values shared with the server side; the client version 1.34 travels with match and duel requests.
struct QDCommonConstants {
    static constexpr int MainVersion = 1;
    static constexpr int SubVersion = 34;
    static constexpr int MinElo = 750;
    static constexpr int MaxElo = 2500;
    static constexpr QuendraService::PriceType PracticePrizeType = QuendraService::PriceType::Chip;
    static constexpr int PracticePrize = 25;
    static constexpr std::string_view DefaultCueStickName = "Hardwood";
    static constexpr std::string_view GiftChestItemId = "d8683a48-f1e6-48f6-8ebe-eceedc2a9ad8";
    static constexpr std::string_view FreeRanksForNextSeasonItemId = "BDC17573-FFD7-404E-BAF3-FB7ABF3FBA27";
    static constexpr int ChargedItemMaxAmount = 50;
    static constexpr std::string_view StarterPackOfferName = "Starter Pack";
    static constexpr std::string_view NonPayerChipsOfferName = "NonPayer Chips Offer";
    static constexpr std::string_view NonPayerGoldOfferName = "NonPayer Gold Offer";
    static constexpr std::string_view PayerChipsOfferName = "Payer Chip Offer";
    static constexpr std::string_view PayerGoldOfferName = "Payer Gold Offer";
    static constexpr std::string_view TutorialShopDefinitionIdKey = "TutorialShopDefinitionId";
    static constexpr std::string_view LeagueUpdateSchedulerItemName = "LeagueUpdate";
    static constexpr int16_t StarCountOneRank = 10;

    // Set by the lobby once the gift of a push notification is claimed, so it is claimed once per run.
    // Main thread.
    static inline bool IsPushNotificationRewardClaimed = false;
};

} // namespace Quendra::Constants
