#include "progression/progression_popups.h"

#include <algorithm>
#include <cctype>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "web/player_data.h"
#include "web/records/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::PriceType;

std::int64_t ProgressionPopups::Balance(const QuendraService::UserData& user, PriceType priceType) {
    return priceType == PriceType::Gold ? user.Gold : user.Chips;
}

std::string ProgressionPopups::CurrencyName(PriceType priceType) {
    return Localization::Localize(priceType == PriceType::Gold ? "ID_Gold" : "ID_Chips");
}

std::string ProgressionPopups::Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string ProgressionPopups::UpperKey(const std::string& key) { return Upper(Localization::Localize(key)); }

void ProgressionPopups::ShowShortage(LobbyManager& lobby, PriceType priceType, const std::string& message) {
    MessageBoxPanel* box = lobby.MessageBoxPanel.Get();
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

std::string ProgressionPopups::RewardText(const QuendraService::ItemDetailData& reward) {
    if (reward.ItemData) return reward.ItemData->Name;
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

} // namespace Quendra
