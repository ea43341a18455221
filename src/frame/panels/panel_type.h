#pragma once
#include <string>

namespace Quendra {

// The key of every lobby panel in the lobby's panel registry (numbers as stored and sent).
enum class PanelType : int {
    Main = 0,
    Profile = 1,
    FriendList = 2,
    Challenges = 3,
    Play = 4,
    Minigames = 6,
    Leaderboards = 7,
    ChallangeSteps = 9,
    MessageBox = 10,
    FriendDetail = 11,
    HiLo = 12,
    DuelChooseGameMode = 13,
    TournamentEntry = 14,
    RoundEntry = 15,
    ChatFlow = 16,
    BuyChipPanel = 21,
    BuyGoldPanel = 22,
    LuckySpin = 23,
    DuelWarningPanel = 24,
    RewardPopup = 25,
    FindingOpponent = 26,
    Inventory = 27,
    MailboxPanel = 28,
    OpenChestPanel = 32,
    ChallengeRewards = 35,
    ItemDetailPopupPanel = 36,
    ItemRecharge = 38,
    TrophyEarnedPanel = 39,
    RoundUnlockedAndChampionPanel = 40,
    LevelUpPanel = 41,
    RankUpPanel = 43,
    EquipmentInfo = 45,
    LeagueInformation = 46,
    ChallangesTicketInfo = 47,
    CueInspectPanel = 48,
    RateUs = 50,
    RookiePackPanel = 52,
    ReplaceMissionPanel = 53,
    KorvelPassReward = 54,
    KorvelPassOfferPanel = 55,
    KorvelPassSeasonStartPanel = 57,
    KorvelPassPromisePanel = 58,
    KorvelPassAboutPanel = 59,
    KorvelPassPurchaseRankAndRewardPanel = 60,
    TicketOfferPanel = 61,
    KorvelPassUpgradedPanel = 62,
    CurrencyInfoPanel = 63,
    ExpiredItemsPanel = 64,
    TutorialWelcome = 65,
    AppPromotionPopupPanel = 66,
    Tutorial = 67,
    Transition = 68,
};

// The member name of a panel type ("Main", "MessageBox"); the number as text for a value with no name.
std::string PanelTypeName(PanelType type);

} // namespace Quendra
