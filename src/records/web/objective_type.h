/*
 * Builds the mission kinds from one X-macro list that feeds both the enum and its table of names,
 * so the two can't drift apart. PlayerObjectiveData carries the result as its Type, and a
 * value-initialised one is None, 0. The numbers are written by hand and have holes: 1 and 22 to 24
 * name nothing, and the top is 75. A new kind needs just one new row in the list. Every row but
 * the last ends in a backslash, and a line comment inside the list would swallow the rows after
 * it.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// What a mission counts.
#define QUENDRA_OBJECTIVE_TYPE_MEMBERS(X)                   \
    X(None, 0)                                              \
    X(PlayEightBallTournament, 2)                           \
    X(PlayNineBallTournament, 3)                            \
    X(PlaySnookerTournament, 4)                             \
    X(PlayThreeCushionTournament, 5)                        \
    X(PlayCaromTournament, 6)                               \
    X(PlayHighLowMiniGame, 7)                               \
    X(PlayLuckySpinMiniGame, 8)                             \
    X(CashoutHighLowMiniGame, 9)                            \
    X(WinEightBallTournament, 10)                           \
    X(WinNineBallTournament, 11)                            \
    X(WinSnookerTournament, 12)                             \
    X(WinThreeCushionTournament, 13)                        \
    X(WinCaromTournament, 14)                               \
    X(PracticeEightBallGame, 15)                            \
    X(PracticeNineBallGame, 16)                             \
    X(PracticeSnookerGame, 17)                              \
    X(PracticeCaromGame, 18)                                \
    X(PracticeThreeCushionGame, 19)                         \
    X(BecomeEightBallChampion, 20)                          \
    X(BecomeSnookerChampion, 21)                            \
    X(BecomeNineBallChampion, 25)                           \
    X(BecomeCaromChampion, 26)                              \
    X(BecomeThreeCushionChampion, 27)                       \
    X(CompleteQuorlinChallengeStep, 28)                     \
    X(CompleteZuhmelChallengeStep, 29)                      \
    X(CompleteKorvelChallengeStep, 30)                      \
    X(PurchaseCueStick, 31)                                 \
    X(PurchaseGlove, 32)                                    \
    X(PurchaseWatch, 33)                                    \
    X(PurchaseChalk, 34)                                    \
    X(PurchaseGlasses, 35)                                  \
    X(RechargeItem, 36)                                     \
    X(AddOpponentAsFriend, 37)                              \
    X(UseQuickChatInMatch, 38)                              \
    X(GainLevel, 39)                                        \
    X(ChallengeFriend, 40)                                  \
    X(PlayFriendlyMatch, 41)                                \
    X(VisitShop, 42)                                        \
    X(VisitCueSticksCategoryInShop, 43)                     \
    X(VisitChalksCategoryInShop, 44)                        \
    X(VisitGlovesCategoryInShop, 45)                        \
    X(VisitGlassesCategoryInShop, 46)                       \
    X(VisitWatchesCategoryInShop, 47)                       \
    X(VisitExtrasCategoryInShop, 48)                        \
    X(VisitEquipment, 49)                                   \
    X(VisitLeaderboards, 50)                                \
    X(VisitMailbox, 51)                                     \
    X(VisitNews, 52)                                        \
    X(VisitSettings, 53)                                    \
    X(VisitProfile, 54)                                     \
    X(VisitGoldPurchasePage, 55)                            \
    X(VisitChipsPurchasePage, 56)                           \
    X(PlayOnlineMatches, 57)                                \
    X(WinOnlineMatches, 58)                                 \
    X(PocketBallsInOnlineGame, 59)                          \
    X(PocketBallsInEightBallOnlineGame, 60)                 \
    X(PocketBallsInSnookerOnlineGame, 61)                   \
    X(PocketBallsInNineBallOnlineGame, 62)                  \
    X(PlayAgainstBot, 63)                                   \
    X(EarnChipsByPlayingOnlineGames, 64)                    \
    X(CollectStarsInChallengeGames, 65)                     \
    X(PocketTwoBallsAtTheSameTimeInOneTurnInOnlineGame, 66) \
    X(WinTwoOnlineGamesInARow, 67)                          \
    X(WinThreeOnlineGamesInARow, 68)                        \
    X(WinFiveOnlineGamesInARow, 69)                         \
    X(LoginXDays, 70)                                       \
    X(ReachFirstMilestoneInHILOMiniGame, 71)                \
    X(ReachSecondMilestoneInHILOMiniGame, 72)               \
    X(ReachThirdMilestoneInHILOMiniGame, 73)                \
    X(GetJackpotInHILOMiniGame, 74)                         \
    X(BecomeChampionInAnyArena, 75)
// One byte is enough, since the highest member is 75 and the type reaches 255. A cast from a raw
// number accepts any byte value, and comparing with 75 alone is no membership test: 1, 22, 23 and
// 24 would pass it without naming a member. Offsets between families don't hold throughout either.
// Play plus 8 gives Win, as in 2 to 10 and 6 to 14. Play plus 13 gives Practice for 2, 3 and 4,
// but PlayThreeCushionTournament, 5, would land on 18, which is PracticeCaromGame, because carom
// and three-cushion swap places there.
enum class ObjectiveType : std::uint8_t { QUENDRA_OBJECTIVE_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ObjectiveType by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ObjectiveType, QUENDRA_OBJECTIVE_TYPE_MEMBERS)
#undef QUENDRA_OBJECTIVE_TYPE_MEMBERS

} // namespace QuendraService
