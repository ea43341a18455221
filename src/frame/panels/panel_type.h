/*
 * Defines the lobby's panel identifiers once, as a macro list of name and number pairs, and
 * expands that list twice: into the enum itself and into the table of its entries. One added X
 * line therefore reaches both, and the text from PanelTypeName follows along. The list macro is
 * undefined after the second expansion, so code that includes the header works with the enum and
 * its entries only. A new panel needs a number that is not in the list yet.
 */
#pragma once
#include <array>
#include <string>
#include "platform/json/json_enum_entry.h"

namespace Quendra {

// The key of every lobby panel in the lobby's panel registry (numbers as stored and sent).
#define QUENDRA_PANEL_TYPE_MEMBERS(X)           \
    X(Main, 0)                                  \
    X(Profile, 1)                               \
    X(FriendList, 2)                            \
    X(Challenges, 3)                            \
    X(Play, 4)                                  \
    X(Minigames, 6)                             \
    X(Leaderboards, 7)                          \
    X(ChallangeSteps, 9)                        \
    X(MessageBox, 10)                           \
    X(FriendDetail, 11)                         \
    X(HiLo, 12)                                 \
    X(DuelChooseGameMode, 13)                   \
    X(TournamentEntry, 14)                      \
    X(RoundEntry, 15)                           \
    X(ChatFlow, 16)                             \
    X(BuyChipPanel, 21)                         \
    X(BuyGoldPanel, 22)                         \
    X(LuckySpin, 23)                            \
    X(DuelWarningPanel, 24)                     \
    X(RewardPopup, 25)                          \
    X(FindingOpponent, 26)                      \
    X(Inventory, 27)                            \
    X(MailboxPanel, 28)                         \
    X(SettingsPanel, 30)                        \
    X(OpenChestPanel, 32)                       \
    X(ChallengeRewards, 35)                     \
    X(ItemDetailPopupPanel, 36)                 \
    X(ChooseSinglePlayerMode, 37)               \
    X(ItemRecharge, 38)                         \
    X(TrophyEarnedPanel, 39)                    \
    X(RoundUnlockedAndChampionPanel, 40)        \
    X(LevelUpPanel, 41)                         \
    X(RankUpPanel, 43)                          \
    X(EquipmentInfo, 45)                        \
    X(LeagueInformation, 46)                    \
    X(ChallangesTicketInfo, 47)                 \
    X(CueInspectPanel, 48)                      \
    X(GameModeRulesInfo, 49)                    \
    X(RateUs, 50)                               \
    X(RookiePackPanel, 52)                      \
    X(ReplaceMissionPanel, 53)                  \
    X(KorvelPassReward, 54)                     \
    X(KorvelPassOfferPanel, 55)                 \
    X(KorvelPassSeasonStartPanel, 57)           \
    X(KorvelPassPromisePanel, 58)               \
    X(KorvelPassAboutPanel, 59)                 \
    X(KorvelPassPurchaseRankAndRewardPanel, 60) \
    X(TicketOfferPanel, 61)                     \
    X(KorvelPassUpgradedPanel, 62)              \
    X(CurrencyInfoPanel, 63)                    \
    X(ExpiredItemsPanel, 64)                    \
    X(TutorialWelcome, 65)                      \
    X(AppPromotionPopupPanel, 66)               \
    X(Tutorial, 67)                             \
    X(Transition, 68)
// The numbers have gaps: 4 is followed by 6, and 16 by 21. A plain check for 0 to 68 would accept
// 5, which names no panel, so test a stored or received number against the entries below.
// Reordering the X lines leaves the values alone because each carries its own number, but changing
// a number would make saved data point to another panel or to none. A member's spelling is also
// its text in PanelTypeName, so renaming one changes that output.
enum class PanelType : int { QUENDRA_PANEL_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of PanelType by name, for range checks of stored and received values.
QUENDRA_ENUM_ENTRIES(PanelType, QUENDRA_PANEL_TYPE_MEMBERS)
#undef QUENDRA_PANEL_TYPE_MEMBERS

// The member name of a panel type ("Main", "MessageBox"); the number as text for a value with no name.
std::string PanelTypeName(PanelType type);

} // namespace Quendra
