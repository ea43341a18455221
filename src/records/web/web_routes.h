/*
 * Keeps the server's request paths as compile-time string views, together with a table listing
 * them. Nothing here adds, trims or folds a character, so the text of a constant is what gets
 * appended to the host. Some paths appear under two constants that differ only in letter case or
 * slashes, and a plain text comparison treats those as different routes. The table is written by
 * hand, so a new route needs both a constant and an entry in All at the matching position; the
 * header name stays out of it.
 */
#pragma once
#include <array>
#include <string_view>

namespace QuendraService {

// The routes of the game-server web interface, appended to ApiHost exactly as spelled (letter case and
// slashes included). The server accepts every spelling of one operation alike.
namespace WebRoutes {
// The header naming one post: the service answers a post it already applied with what it answered then.
inline constexpr std::string_view RequestIdHeader = "X-Request-Id";
// The path says v2login while the constant says Login, so paths cannot be built from constant
// names. The closing slash is part of the value; other entries, such as SetUserLanguageSetting,
// have none, so code that appends a segment must not assume a separator.
inline constexpr std::string_view Login = "user/v2login/";
inline constexpr std::string_view MergeAccount = "user/mergeaccount/";
inline constexpr std::string_view GetGameData = "user/GetGameData/";
inline constexpr std::string_view GetUserData = "user/getuserdata/";
inline constexpr std::string_view IsAccountRegistered = "user/isaccountregistered/";
inline constexpr std::string_view UpdatePlayerState = "user/updateplayerstate/";
inline constexpr std::string_view UpdatePushNotifId = "user/updatepushnotifid/";
inline constexpr std::string_view SetUserLanguageSetting = "user/setuserlanguagesetting";
inline constexpr std::string_view UpdateFlagShown = "user/updateflagshown/";
inline constexpr std::string_view SetCameraSetting = "user/setcamerasetting";
inline constexpr std::string_view UserIsRated = "user/userisrated";
inline constexpr std::string_view ReportDisconnect = "user/reportDisconnect";
inline constexpr std::string_view PingServer = "realtime/pingserver/";
inline constexpr std::string_view SetLobbySessionData = "log/setlobbysessiondata/";
inline constexpr std::string_view LogRoomLoadTime = "log/logroomloadtime/";
inline constexpr std::string_view LogCustomAnalyticsData = "log/logcustomanalyticsdata";
inline constexpr std::string_view UpdateTutorialState = "tutorial/updatetutorialstate";
inline constexpr std::string_view MatchRegister = "match/register/";
// Sits under user/ although MatchRegister sits under match/. Prefixes do not group routes by
// feature, so picking match traffic by prefix would miss this one and Timeout.
inline constexpr std::string_view Result = "user/result";
inline constexpr std::string_view Timeout = "user/timeout/";
inline constexpr std::string_view DuelRequest = "duel/duelrequest";
inline constexpr std::string_view DuelResponseFromUser = "duel/duelresponsefromuser";
inline constexpr std::string_view LobbyGetUserItemData = "Items/GetUseritemData/";
inline constexpr std::string_view RechargeGetUserItemData = "items/GetUserItemData/";
inline constexpr std::string_view GetUserItems = "Items/GetUserItems";
inline constexpr std::string_view EquipItem = "items/equipitem/";
inline constexpr std::string_view SetAutoRecharge = "Items/SetAutoRecharge";
inline constexpr std::string_view BuyItem = "items/buyitem/";
// The same path as BuyItem without the closing slash, 13 characters against 14. An exact lookup
// keeps them apart, while a prefix test for this one also matches BuyItem.
inline constexpr std::string_view RechargeBuyItem = "items/buyitem";
inline constexpr std::string_view BuyOffer = "items/BuyOffer/";
inline constexpr std::string_view UpdateOfferSeenData = "Items/UpdateOfferSeenData";
inline constexpr std::string_view GetChestInfo = "items/GetChestInfo/";
inline constexpr std::string_view GetChestReward = "items/GetChestReward/";
inline constexpr std::string_view GetChargedPurchasableItemData = "items/GetChargedPurchasableItemData/";
inline constexpr std::string_view BuyRanks = "items/buyranks/";
inline constexpr std::string_view SetChargeAmount = "user/setchargeamount/";
// SetChargeAmount without its closing slash; code that recognises charge posts by route text has
// to check both spellings.
inline constexpr std::string_view ReplaySetChargeAmount = "user/setchargeamount";
inline constexpr std::string_view GiveRookiePacks = "user/giverookiepacks";
inline constexpr std::string_view GetPushNotifReward = "user/getpushnotifreward";
// Takes VideoAdRechargeInfoRequest as its body and answers with VideoAdRechargeInfoResponse, whose
// map is keyed by item id.
inline constexpr std::string_view GetVideoAdRechargeInfo = "videoad/getvideoadrechargeinfo";
// Goes with VideoAdRequest and VideoAdResponse, the body and reply of the reward claim.
inline constexpr std::string_view ClaimVideoAdReward = "videoad/claimvideoadreward";
inline constexpr std::string_view ConsumeTicket = "items/consumeticket";
inline constexpr std::string_view GetSeasonData = "korvelpass/getseasondata";
inline constexpr std::string_view GetPlayerObjectives = "user/GetPlayerObjectives";
inline constexpr std::string_view ClaimObjectiveReward = "user/ClaimObjectiveReward";
inline constexpr std::string_view ReplaceUserObjective = "user/ReplaceUserObjective";
// All lower case with a closing slash, unlike the three objective routes above, which use capitals
// and end without one.
inline constexpr std::string_view ProgressPlayerObjective = "user/progressplayerobjective/";
inline constexpr std::string_view TournamentEntry = "Tournament/Entry";
inline constexpr std::string_view TournamentSkipRound = "Tournament/SkipRound";
inline constexpr std::string_view TournamentQuitTier = "Tournament/QuitTier";
// No closing slash here, while the four high-low routes that follow have one.
inline constexpr std::string_view LuckySpin = "MiniGames/luckyspin";
inline constexpr std::string_view BeginHighLowGame = "MiniGames/beginhighlowgame/";
inline constexpr std::string_view PlayHighLowGame = "MiniGames/playhighlowgame/";
inline constexpr std::string_view RenewHighLowGame = "MiniGames/renewhighlowgame/";
inline constexpr std::string_view CashOutHighLowGame = "MiniGames/cashouthighlowgame/";
// The one entry whose first segment is User with a capital; a case-sensitive test for user/ skips
// it.
inline constexpr std::string_view GetChallengeRewardData = "User/GetChallengeRewardData/";
// Has the same name as the ChallengeProgress record, so inside WebRoutes the bare name means this
// route and the type needs its namespace.
inline constexpr std::string_view ChallengeProgress = "user/challengeprogress";
inline constexpr std::string_view GetRelations = "korvelrelation/getrelations/";
inline constexpr std::string_view UpdateProviderRelation = "korvelrelation/updateproviderkorvelrelation/";
inline constexpr std::string_view UpdateRelation = "korvelrelation/updaterelation/";
// The one entry that begins with a slash. Apart from that and the missing closing slash it is
// UpdateRelation's path, so the route alone does not tell a removal from an update. Joining code
// that adds or strips slashes would alter it.
inline constexpr std::string_view DeleteRelation = "/korvelrelation/updaterelation";
inline constexpr std::string_view GetFriendsRanking = "korvelrelation/getfriendsranking/";
inline constexpr std::string_view SendChatMessages = "korvelrelation/sendchatmessages/";
inline constexpr std::string_view GetLeaderboard = "leaderboard/GetLeaderboard/";
// Equal to GetLeaderboard once case and the closing slash are ignored, so a log or cache keyed on
// a normalised path would mix season and ordinary leaderboard calls.
inline constexpr std::string_view GetSeasonLeaderboard = "leaderboard/getleaderboard";
inline constexpr std::string_view GetPlayerDetails = "user/getplayerdetails";
inline constexpr std::string_view GetPlayerStatistics = "user/GetPlayerStatistics";
// Differs from GetPlayerStatistics only in letter case, so a case-insensitive map would hold one
// entry for both.
inline constexpr std::string_view ProfileGetPlayerStatistics = "user/getplayerstatistics";
inline constexpr std::string_view GetTrophyData = "user/gettrophydata";
inline constexpr std::string_view GetUserMailBoxItems = "user/getusermailboxitems";
inline constexpr std::string_view DeleteMailBoxItem = "user/deletemailboxitem";
inline constexpr std::string_view CollectMailBoxReward = "user/collectmailboxreward";
// Closes the table as well: All ends with this entry, so a route added below it belongs at the end
// there too.
inline constexpr std::string_view GetNewsData = "user/getnewsdata";

// Every spelling above, in table order.
inline constexpr std::array All{Login,
                                MergeAccount,
                                GetGameData,
                                GetUserData,
                                IsAccountRegistered,
                                UpdatePlayerState,
                                UpdatePushNotifId,
                                SetUserLanguageSetting,
                                UpdateFlagShown,
                                SetCameraSetting,
                                UserIsRated,
                                ReportDisconnect,
                                PingServer,
                                SetLobbySessionData,
                                LogRoomLoadTime,
                                LogCustomAnalyticsData,
                                UpdateTutorialState,
                                MatchRegister,
                                Result,
                                Timeout,
                                DuelRequest,
                                DuelResponseFromUser,
                                LobbyGetUserItemData,
                                RechargeGetUserItemData,
                                GetUserItems,
                                EquipItem,
                                SetAutoRecharge,
                                BuyItem,
                                RechargeBuyItem,
                                BuyOffer,
                                UpdateOfferSeenData,
                                GetChestInfo,
                                GetChestReward,
                                GetChargedPurchasableItemData,
                                BuyRanks,
                                SetChargeAmount,
                                ReplaySetChargeAmount,
                                GiveRookiePacks,
                                GetPushNotifReward,
                                GetVideoAdRechargeInfo,
                                ClaimVideoAdReward,
                                ConsumeTicket,
                                GetSeasonData,
                                GetPlayerObjectives,
                                ClaimObjectiveReward,
                                ReplaceUserObjective,
                                ProgressPlayerObjective,
                                TournamentEntry,
                                TournamentSkipRound,
                                TournamentQuitTier,
                                LuckySpin,
                                BeginHighLowGame,
                                PlayHighLowGame,
                                RenewHighLowGame,
                                CashOutHighLowGame,
                                GetChallengeRewardData,
                                ChallengeProgress,
                                GetRelations,
                                UpdateProviderRelation,
                                UpdateRelation,
                                DeleteRelation,
                                GetFriendsRanking,
                                SendChatMessages,
                                GetLeaderboard,
                                GetSeasonLeaderboard,
                                GetPlayerDetails,
                                GetPlayerStatistics,
                                ProfileGetPlayerStatistics,
                                GetTrophyData,
                                GetUserMailBoxItems,
                                DeleteMailBoxItem,
                                CollectMailBoxReward,
                                GetNewsData};
} // namespace WebRoutes

} // namespace QuendraService
