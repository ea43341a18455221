#include "frame/panels/panel_type.h"

namespace Quendra {

std::string PanelTypeName(PanelType type) {
    switch (type) {
    case PanelType::Main: return "Main";
    case PanelType::Profile: return "Profile";
    case PanelType::FriendList: return "FriendList";
    case PanelType::Challenges: return "Challenges";
    case PanelType::Play: return "Play";
    case PanelType::Minigames: return "Minigames";
    case PanelType::Leaderboards: return "Leaderboards";
    case PanelType::ChallangeSteps: return "ChallangeSteps";
    case PanelType::MessageBox: return "MessageBox";
    case PanelType::FriendDetail: return "FriendDetail";
    case PanelType::HiLo: return "HiLo";
    case PanelType::DuelChooseGameMode: return "DuelChooseGameMode";
    case PanelType::TournamentEntry: return "TournamentEntry";
    case PanelType::RoundEntry: return "RoundEntry";
    case PanelType::ChatFlow: return "ChatFlow";
    case PanelType::BuyChipPanel: return "BuyChipPanel";
    case PanelType::BuyGoldPanel: return "BuyGoldPanel";
    case PanelType::LuckySpin: return "LuckySpin";
    case PanelType::DuelWarningPanel: return "DuelWarningPanel";
    case PanelType::RewardPopup: return "RewardPopup";
    case PanelType::FindingOpponent: return "FindingOpponent";
    case PanelType::Inventory: return "Inventory";
    case PanelType::MailboxPanel: return "MailboxPanel";
    case PanelType::OpenChestPanel: return "OpenChestPanel";
    case PanelType::ChallengeRewards: return "ChallengeRewards";
    case PanelType::ItemDetailPopupPanel: return "ItemDetailPopupPanel";
    case PanelType::ItemRecharge: return "ItemRecharge";
    case PanelType::TrophyEarnedPanel: return "TrophyEarnedPanel";
    case PanelType::RoundUnlockedAndChampionPanel: return "RoundUnlockedAndChampionPanel";
    case PanelType::LevelUpPanel: return "LevelUpPanel";
    case PanelType::RankUpPanel: return "RankUpPanel";
    case PanelType::EquipmentInfo: return "EquipmentInfo";
    case PanelType::LeagueInformation: return "LeagueInformation";
    case PanelType::ChallangesTicketInfo: return "ChallangesTicketInfo";
    case PanelType::CueInspectPanel: return "CueInspectPanel";
    case PanelType::RateUs: return "RateUs";
    case PanelType::RookiePackPanel: return "RookiePackPanel";
    case PanelType::ReplaceMissionPanel: return "ReplaceMissionPanel";
    case PanelType::KorvelPassReward: return "KorvelPassReward";
    case PanelType::KorvelPassOfferPanel: return "KorvelPassOfferPanel";
    case PanelType::KorvelPassSeasonStartPanel: return "KorvelPassSeasonStartPanel";
    case PanelType::KorvelPassPromisePanel: return "KorvelPassPromisePanel";
    case PanelType::KorvelPassAboutPanel: return "KorvelPassAboutPanel";
    case PanelType::KorvelPassPurchaseRankAndRewardPanel: return "KorvelPassPurchaseRankAndRewardPanel";
    case PanelType::TicketOfferPanel: return "TicketOfferPanel";
    case PanelType::KorvelPassUpgradedPanel: return "KorvelPassUpgradedPanel";
    case PanelType::CurrencyInfoPanel: return "CurrencyInfoPanel";
    case PanelType::ExpiredItemsPanel: return "ExpiredItemsPanel";
    case PanelType::TutorialWelcome: return "TutorialWelcome";
    case PanelType::AppPromotionPopupPanel: return "AppPromotionPopupPanel";
    case PanelType::Tutorial: return "Tutorial";
    case PanelType::Transition: return "Transition";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Quendra
