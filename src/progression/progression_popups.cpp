/*
 * Stateless helpers that read the session's player data and pass rewards and shortages on to the
 * lobby. Player fetches the model from the web connection, and the offer and season readers take
 * that pointer, null included. Any record on the way down may be absent, so each reader checks
 * link by link and falls back to null, zero or a default Season. Offers and reward tables are
 * handed out as pointers into the player data, not as copies.
 */
#include "progression/progression_popups.h"

#include <algorithm>
#include <cctype>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "platform/engine/game_object.h"
#include "progression/korvel_pass_reward_panel.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/season_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::PriceType;

// The same split, Gold or else chips, recurs in CurrencyName and ShowShortage. A further currency
// has to be added in all three, or it is counted, named and reported as chips.
std::int64_t ProgressionPopups::Balance(const QuendraService::UserData& user, PriceType priceType) {
    return priceType == PriceType::Gold ? user.Gold : user.Chips;
}

std::string ProgressionPopups::CurrencyName(PriceType priceType) {
    return Localization::Localize(priceType == PriceType::Gold ? "ID_Gold" : "ID_Chips");
}

std::string ProgressionPopups::Upper(std::string text) { return Localization::ToUpper(text); }

std::string ProgressionPopups::UpperKey(const std::string& key) { return Upper(Localization::Localize(key)); }

void ProgressionPopups::ShowShortage(LobbyManager& lobby, PriceType priceType, const std::string& message) {
    // The chip or gold panel as a popup with the message, so the missing amount can be bought there.
    if (lobby.OpenPaymentPopup) {
        // Any type other than Gold is narrowed to Chip here, so the callback receives just these
        // two values.
        lobby.OpenPaymentPopup(priceType == PriceType::Gold ? PriceType::Gold : PriceType::Chip, message, std::nullopt);
        return;
    }
    MessageBoxPanel* box = lobby.MessageBoxPanel.Get();
    // With neither a payment popup nor a message box the player sees nothing, and the text
    // survives only in the log.
    if (!box) {
        Logger::LogError("No message box for the shortage: " + message);
        return;
    }
    box->ShowMessageBox(UpperKey(priceType == PriceType::Gold ? "ID_NotEnoughGold" : "ID_NotEnoughChips"), message,
                        MessageBoxPanel::ButtonList{});
}

void ProgressionPopups::ShowRewards(LobbyManager& lobby, const std::vector<QuendraService::ItemDetailData>& rewards,
                                    bool highPriority) {
    lobby.ShowRewards(rewards, highPriority, std::nullopt, nullptr);
}

// The first filled field wins, in the order item, trophy, chips, gold, stars, XP, and the rest are
// left out. A reward with ChipAmount 500 and GoldAmount 10 reads "500" and the chips' name,
// without the gold. Zero counts as not filled, and a reward with nothing filled gives an empty
// string.
std::string ProgressionPopups::RewardText(const QuendraService::ItemDetailData& reward) {
    // An item is named by its description key; its Name is the catalogue's own.
    if (reward.ItemData) return Localization::Localize(reward.ItemData->Description);
    if (reward.TrophyItemData) return Localization::Localize(reward.TrophyItemData->Description);
    if (reward.ChipAmount != 0) return std::to_string(reward.ChipAmount) + " " + Localization::Localize("ID_Chips");
    if (reward.GoldAmount != 0) return std::to_string(reward.GoldAmount) + " " + Localization::Localize("ID_Gold");
    if (reward.StarAmount != 0) return std::to_string(reward.StarAmount) + " " + Localization::Localize("ID_Stars");
    if (reward.XPAmount != 0) return std::to_string(reward.XPAmount) + " " + Localization::Localize("ID_XP_Caps");
    return {};
}

PlayerData* ProgressionPopups::Player(LobbyManager& lobby) {
    WebApiConnection* web = lobby.GetWebConnection();
    return web ? web->PlayerData.get() : nullptr;
}

const QuendraService::OfferData* ProgressionPopups::FirstOffer(const PlayerData* player,
                                                               QuendraService::ItemOfferType type) {
    if (!player || !player->UserData || !player->UserData->LobbyOffers) return nullptr;
    // The list's own order decides between two offers of one type. The result points at the
    // element inside the player's list, so it must not be kept past a change of that list.
    for (const QuendraService::OfferData& offer : *player->UserData->LobbyOffers)
        if (offer.OfferType == type) return &offer;
    return nullptr;
}

void ProgressionPopups::ShowTopBar(LobbyManager& lobby, bool visible) {
    if (TopBar* bar = lobby.TopBar.Get()) bar->GetGameObject()->SetActive(visible);
}

// The three parts come from separate records and are filled independently, so a missing login
// still leaves the reward table usable. Rewards points into the player's GameData and must not
// outlive it.
KorvelPassRewards::Season ProgressionPopups::SeasonOf(const PlayerData* player) {
    KorvelPassRewards::Season season;
    if (!player) return season;
    if (player->GameData && player->GameData->SeasonRewards) season.Rewards = &*player->GameData->SeasonRewards;
    if (player->LoginData && player->LoginData->SeasonData)
        season.MaxSeasonLevel = player->LoginData->SeasonData->MaxSeasonLevel;
    if (player->UserData && player->UserData->UserSeasonProgressData)
        season.IsKorvelPassPlayer = player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    return season;
}

int ProgressionPopups::SeasonIndex(const PlayerData* player) {
    return player && player->LoginData && player->LoginData->SeasonData ? player->LoginData->SeasonData->SeasonIndex
                                                                        : 0;
}

int ProgressionPopups::SeasonDay(const PlayerData* player) {
    if (!player || !player->LoginData || !player->LoginData->SeasonData) return 0;
    // Measured against the current UTC time at each call, so two calls may differ when a day runs
    // out between them.
    return KorvelPassRewardPanel::GetSeasonDay(*player->LoginData->SeasonData, DateTime::UtcNow());
}

// Formats twice, since the first pass may bring in a placeholder of its own. If the localized text
// were "Season {0} ends in", with 3 days left in season 7, the first pass would put that text, 3
// and the "ID_Days" word into the coloured frame, and the second would turn the remaining "{0}"
// into 7.
std::string ProgressionPopups::SeasonEndsText(const PlayerData* player) {
    // Read once, so that the number and its day word always agree.
    const int days = SeasonDay(player);
    const std::string text =
        Localization::Format("<color=#4bc836ff>{0} </color><b><color=#ffd800ff>{1} {2}</color></b>",
                             {Localization::Localize("ID_KorvelPassSeasonEndsIn"), std::to_string(days),
                              Localization::Localize(DayKey(days))});
    // A "{0}" inside the localized text takes the season number.
    return Localization::Format(text, {std::to_string(SeasonIndex(player))});
}

} // namespace Quendra
