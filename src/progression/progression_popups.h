#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "records/web/item_detail_data.h"
#include "records/web/item_offer_type.h"
#include "records/web/offer_data.h"
#include "records/web/price_type.h"
#include "progression/korvel_pass_rewards.h"

namespace QuendraService {
struct UserData;
}

namespace Quendra {

class LobbyManager;
class PlayerData;

// What the season, tournament and mini-game screens share: the player's balances, the upper-case texts,
// and the one place their rewards and shortages are shown, so both can later move to the shop's popups.
class ProgressionPopups {
public:
    // The balance of a price's currency: gold for Gold, chips otherwise.
    static std::int64_t Balance(const QuendraService::UserData& user, QuendraService::PriceType priceType);
    // "ID_Gold" or "ID_Chips", localized.
    static std::string CurrencyName(QuendraService::PriceType priceType);
    static std::string Upper(std::string text);
    // The localized key in capitals.
    static std::string UpperKey(const std::string& key);
    // The shortage of a currency: the chip or gold popup with the text that names the missing amount (a
    // message box with the text when the lobby has no such popup).
    static void ShowShortage(LobbyManager& lobby, QuendraService::PriceType priceType, const std::string& message);
    // Queues the reward lines (item, amount) as one popup of the lobby's popup queue.
    static void ShowRewards(LobbyManager& lobby, const std::vector<QuendraService::ItemDetailData>& rewards,
                            bool highPriority);
    // One reward line as the screens write it: the item's name, else the amount and its currency.
    static std::string RewardText(const QuendraService::ItemDetailData& reward);
    // The session's player model, or nullptr.
    static PlayerData* Player(LobbyManager& lobby);
    // The first of the player's lobby offers of a type, or nullptr.
    static const QuendraService::OfferData* FirstOffer(const PlayerData* player, QuendraService::ItemOfferType type);
    // Shows or hides the lobby's top bar (with its back button) under a full-screen popup.
    static void ShowTopBar(LobbyManager& lobby, bool visible);
    // What the season screens read of the session: the reward table, the last table rank and pass ownership.
    static KorvelPassRewards::Season SeasonOf(const PlayerData* player);
    // The season number of the login, 0 when none came.
    static int SeasonIndex(const PlayerData* player);
    // Whole days left in the season, never below 0.
    static int SeasonDay(const PlayerData* player);
    // The key that names a count of days: "ID_Day" for one, "ID_Days" for any other.
    static const char* DayKey(std::int64_t days) { return days == 1 ? "ID_Day" : "ID_Days"; }
    // "<season ends in> <days> <day>" as the pass offers write it, with the season number in the first text.
    static std::string SeasonEndsText(const PlayerData* player);
};

} // namespace Quendra
