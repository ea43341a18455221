/*
 * Checks the JSON form of the web records against literal texts. Goldens pairs record types with
 * the exact JSON they must read and write back, and the parameterised GoldenJson suite runs the
 * round trip for them as separate named tests. The plain tests after it cover what a full text
 * cannot: the values an empty record starts with, the difference between a missing key and an
 * explicit null, and how bad values are refused. The shared strings are built at start-up in the
 * order they stand here, so a string used inside another must be defined above it.
 */
#include "record_round_trip.h"

#include "records/web/check_registered_account_request.h"
#include "records/web/check_registered_account_response.h"
#include "records/web/custom_analytics_data_request.h"
#include "records/web/disconnect_request.h"
#include "records/web/game_data.h"
#include "records/web/league_data.h"
#include "records/web/lobby_session_data_request.h"
#include "records/web/login_request.h"
#include "records/web/login_response.h"
#include "records/web/match_request.h"
#include "records/web/match_response.h"
#include "records/web/match_result_request.h"
#include "records/web/merge_account_request.h"
#include "records/web/online_players_request.h"
#include "records/web/push_notif_request.h"
#include "records/web/user_data.h"

#include <gtest/gtest.h>

using namespace QuendraService;

namespace {

// One owned item, spliced into the UserItems list of kUserData and so also into the opponent of
// the MatchResponse golden. A change here alters both of those expected texts. Member order, the
// absence of spaces and the seven fraction digits of the time all matter, because the comparison
// is made on text and not on parsed values.
const std::string kItem =
    R"({"ItemData":{"ItemId":"0f8fad5b-d9cb-469f-a165-70867728950e","ItemClass":8,"Name":"Ticket","Description":"ID_Ticket",)"
    R"("Power":0,"Spin":0,"Helper":0,"Time":0,"XPBoost":0,"ImageName":"ticket","ItemType":{"ShopItemType":0,"ItemValue":1,)"
    R"("ItemDuration":0},"ItemRarity":1},"ExpireTime":"2030-01-01T00:00:00.0000000Z","Amount":3,"Equipped":false,"AutoRecharge":1})";

// A profile with every member set, nested records and nullables included.
// clang-format off
const std::string kUserData =
    R"({"FacebookId":"fb-1","GoogleId":"g-1","AppleId":"","UserId":"u-1","Name":"Ada","Surname":"Byron","Locale":"en",)"
    R"("XP":82,"Chips":5000000000,"Gold":-3,"Elo":1234.5,"UserItems":[)" + kItem + R"(],)"
    R"("DivisionData":{"DivisionId":2,"DivisionName":"Silver","MinElo":1000.0,"MaxElo":1200.0},"SignupRef":"ads",)"
    R"("SignupDate":"2020-05-06T07:08:09.0000000Z","TimeZone":3,"Currency":"EUR","LastPlayerState":435,"Silent":true,)"
    R"("GameType":3,"MapRegionData":{"CountryGameEndTime":"2024-01-01T00:00:00.0000000Z","RewardGiven":true,"MapRegionFlag":63},)"
    R"("MapRegionType":5,"ImageUrl":"http://img/1.png","QuestProgress":[0.5,0.1],"Location":"TR","FlagShown":true,"RoomId":5,)"
    R"("LanguageSetting":12,"MatchesWon":17,"EarnedTrophies":[],"LastNewsSeenDate":null,)"
    R"("ChallengeProgress":[{"ChallengeItemType":1,"ChallengeStep":2,"StepScore":3}],"ShouldNewUserOfferAdded":true,)"
    R"("RankedPacketWinCount":-2,"UserTournamentProgressList":[{"GameType":3,"CurrentTierIndex":1,"CurrentRoundIndex":null,)"
    R"("MaxAchievedTierIndex":2}],"MatchMakingElo":1300.25,"LastPlayedPlayer":"00000000-0000-0000-0000-000000000001",)"
    R"("BotMatchForceChance":255,"WaitingOpponent":false,"NewsData":null,"UnreadMailBoxItemCount":4,"LobbyOffers":null,)"
    R"("UserObjectiveList":[],"ScreenHasNewItemStatusDictionary":{"Shop":true,"Chips":false},"DisplayName":"Ada B.",)"
    R"("RewardItems":[{"ItemData":null,"TrophyItemData":null,"ChipAmount":100,"GoldAmount":0,"StarAmount":0,"XPAmount":0}],)"
    R"("PaymentTestUser":true,"IsRateUsProposalActive":true,"ExpiredItemList":null,"UserSeasonProgressData":{"TotalStarsGained":25,)"
    R"("IsKorvelPassPlayer":true,"IsNewSeasonUser":false,"IsObjectiveReplacedThisDay":true,"IsUserHaveFreeRankForNewSeason":false},)"
    R"("TutorialState":13,"IsTutorialSkipped":false})";
// clang-format on

const std::string kLoginData =
    R"({"Token":"tok","UserSessionId":"11111111-2222-3333-4444-555555555555","IsNewUser":true,"UserIp":"10.0.0.1",)"
    R"("IsAdmin":false,"PushNotifId":"push","Platform":2,"IsGuest":true,)"
    R"("TournamentTierData":[{"GameType":1,"Publisher":2,"EntryPriceType":0,"TierIndex":3,"EntryGoldFee":0,"EntryChipFee":2500,)"
    R"("IsEnabled":true,"ViewIndex":2,"LevelRequirement":5,"Rounds":[{"RoundIndex":0,"RoundRewardPriceType":0,"RoundReward":5000,)"
    R"("SkipPriceType":1,"SkipAmount":20,"ContinuePriceType":1,"ContinueAmount":10,"ShopDefinitionIdReward":null}]}],)"
    R"("MiniGamesData":null,"TutorialShopDefinitionId":"",)"
    R"("PayingUser":true,"IsFirstLoginAfterMerge":false,"SeasonData":null,"AssetBundleVersion":12,"RoomAssetBundleVersion":3})";

// A games-service login as the provider completes it.
const std::string kLoginRequest =
    R"({"Platform":2,"LoginProvider":2,"FBLoginData":null,"SteamLoginData":null,)"
    R"("GoogleLoginData":{"AccessToken":null,"Email":null,"GoogleId":"sim-1"},"GuestLoginData":null,"AppleLoginData":null,)"
    R"("PsnLoginData":null,"NintendoLoginData":null,"Source":"Google","Ref":null,"RequestType":null,"RewardId":null,)"
    R"j("RequestIds":null,"NotifT":null,"DeepLink":null,"ClientVersion":"1.34","CPUInfo":"ARM64 (8 threads)","RAM":3712,)j"
    R"("OS":"Android OS 13","GPUInfo":"Mali-G78","ShaderLevel":50,"GPURAM":1024,"WindowResolution":"1920x1080",)"
    R"("FullScreenResolution":"2400x1080","RefreshRate":60,"UnityVersion":"1.0","DeviceId":"dev-1","DeviceModel":"Phone",)"
    R"("DeviceName":"My phone","Publisher":2,"MainVersion":1,"SubVersion":34,"LinkAccount":false,"LastLanguageSetting":0,)"
    R"("LastApplicationType":0})";

// Covers both states of the charge maps: P1SpentItemCharges holds an id mapped to 2, while
// P2SpentItemCharges is null and must come back as null, not as an empty object. The all-zero
// P2CueStickId is likewise written out in full and not as null. SessionId shows that a negative
// number survives, and the half second in GameEndTime must return as .5000000.
const std::string kMatchResultRequest =
    R"({"SessionId":-1,"P1PlayerId":"u-1","P2PlayerId":"ai-7","Result":1,"GameType":0,"MatchType":8,"Bet":1,"P1RoomId":5,)"
    R"("P2RoomId":5,"P1Ping":0,"P2Ping":0,"GameStartTime":"2024-03-01T10:00:00.0000000Z","GameEndTime":"2024-03-01T10:12:30.5000000Z",)"
    R"("P1CueStickId":"0f8fad5b-d9cb-469f-a165-70867728950e","P2CueStickId":"00000000-0000-0000-0000-000000000000",)"
    R"("TransformSyncErrorCount":0,"PlayerTurnSyncErrorCount":0,"TurnStartSyncErrorCount":0,"SessionStartSyncErrorCount":0,)"
    R"("GameoverSyncErrorCount":0,"CheatAttemptErrorCount":0,"BigTransformSyncErrorCount":0,"LateSyncResponseErrorCount":0,)"
    R"("NormalFinished":false,"IsRematch":false,"P1SpentItemCharges":{"0f8fad5b-d9cb-469f-a165-70867728950e":2},)"
    R"("P2SpentItemCharges":null,"DuelType":0,"AIUserData":null,"RequestId":"req-9"})";

// A text added here must already be in the writer's own form: members in its order, null members
// present, slashes unescaped, and a decimal point on floating members even when whole, as in
// MinElo 1000.0. Some values sit at limits on purpose of the check: Timestamp 18446744073709551615
// is the largest unsigned 64-bit number and would change if it passed through a double, and Chips
// 5000000000 in kUserData does not fit 32 bits. A raw string whose text contains a parenthesis
// followed by a quote needs a delimiter, as the CPUInfo line of kLoginRequest has.
std::vector<GoldenRecord> Goldens() {
    return {
        Golden<UserData>("UserData", kUserData),
        Golden<LoginRequest>("LoginRequest", kLoginRequest),
        Golden<LoginResponse>("LoginResponse",
                              R"({"LoginData":)" + kLoginData +
                                  R"(,"UserData":null,"MaintenanceTime":"2024-06-01T04:00:00.0000000Z",)"
                                  R"("MergeRewardData":{"ItemData":null,"TrophyItemData":null,"ChipAmount":0,)"
                                  R"("GoldAmount":50,"StarAmount":0,"XPAmount":0}})"),
        Golden<FBLoginData>("FBLoginData",
                            R"({"AccessToken":"EAAB","AccessTokenExpire":"2024-07-01T00:00:00.0000000Z","FBId":"42"})"),
        Golden<GuestLoginData>("GuestLoginData", R"({"DeviceId":"dev-1"})"),
        Golden<SteamLoginData>("SteamLoginData", R"({"AccessToken":"s","UserName":"n","SteamId":76561198000000000})"),
        Golden<AppleLoginData>(
            "AppleLoginData",
            R"({"PlayerId":"p","BundleId":"b","PublicKeyUrl":"https://k","Signature":"c2ln","Timestamp":18446744073709551615,)"
            R"("Salt":"s","FullName":null,"Locale":"en"})"),
        Golden<PsnLoginData>("PsnLoginData", R"({"AuthCode":"a","AvatarUrl":null,"NpEnvironment":"np","PsnId":"id"})"),
        Golden<NintendoLoginData>("NintendoLoginData",
                                  R"({"UserId":"u","NickName":"n","NSAId":"i","NSAIdToken":"AQID/w=="})"),
        Golden<MergeAccountRequest>("MergeAccountRequest", R"({"MergeApproved":true,"DeviceId":"dev-1"})"),
        Golden<CheckRegisteredAccountRequest>("CheckRegisteredAccountRequest",
                                              R"({"SocialNetworkAccountID":"42","Provider":0})"),
        Golden<CheckRegisteredAccountResponse>("CheckRegisteredAccountResponse", R"({"IsAccountRegistered":true})"),
        Golden<GameData>(
            "GameData",
            R"({"LastCameraSetting":2,"Divisions":[{"DivisionId":1,"DivisionName":"Bronze","MinElo":0.0,"MaxElo":1000.0},)"
            R"({"DivisionId":2,"DivisionName":"Silver","MinElo":1000.0,"MaxElo":1200.0}],)"
            R"("PaymentItems":[{"Id":"9a7e0001-0000-4000-8000-000000000001","Name":"GoldPack1","Description":"ID_GoldPack1",)"
            R"("PriceAmount":100,"PriceType":1,"Price":"1.99","PaymentItemType":0,"Currency":"USD"}],"TicketItem":null,)"
            R"("NumberOfPayments":1,"TotalSessionTimeInSeconds":3600,"PayingUser":false,"TotalSessionCount":9,)"
            R"("BackEndTime":"2024-06-01T12:00:00.0000000Z","VideoAdsData":null,"SeasonRewards":null,"RankPrice":150,)"
            R"("UserVideoAdsData":[]})"),
        Golden<LeagueData>(
            "LeagueData",
            R"({"DivisionData":null,"GroupId":7,"NextCalculationTime":"2024-06-02T00:00:00.0000000Z","LeagueUsers":[)"
            R"({"UserId":"u-2","Rank":1,"FacebookId":"","Name":"Bo","Surname":"C","Elo":1500,"FlagShown":true,)"
            R"("Location":"DE","PlayerOnlineState":2,"ImageUrl":"","Trend":1,"DisplayName":"Bo","AppleId":"",)"
            R"("UserKorvelPassRank":12}],"LeagueRewards":null})"),
        Golden<MatchRequest>("MatchRequest",
                             R"({"UserId":"u-1","MatchFlag":19,"RoomId":5,"Cancelled":false,"SubVersion":34,)"
                             R"("MainVersion":1,"FirstTime":true,"GameType":3})"),
        Golden<MatchResponse>("MatchResponse",
                              R"({"ServerAddress":"127.0.0.1","TcpPort":15055,"ServerIdentifier":"gs-1",)"
                              R"("ServerPassword":"pw","Bet":1,"MatchType":0,"GameType":0,"Opponent":)" +
                                  kUserData +
                                  R"(,"Status":1,"MatchId":"11111111-2222-3333-4444-555555555555",)"
                                  R"("WebSocketPort":19090,"PlayingWithFriend":false})"),
        Golden<MatchResultRequest>("MatchResultRequest", kMatchResultRequest),
        Golden<DisconnectRequest>("DisconnectRequest",
                                  R"({"MatchId":"11111111-2222-3333-4444-555555555555","Disconnect":2})"),
        Golden<OnlinePlayersRequest>(
            "OnlinePlayersRequest", R"({"GameType":null,"Bet":null,"PlayerOnlineState":2,"Platform":2,"Publisher":0})"),
        Golden<LobbySessionDataRequest>(
            "LobbySessionDataRequest",
            R"({"SessionDataId":"11111111-2222-3333-4444-555555555555","UserBrowser":"",)"
            R"("UserBrowserName":"","UserBrowserVersion":"","LoadTime":2.5,"VideoSetting":2,)"
            R"("MusicSetting":0.75,"SfxSetting":true})"),
        Golden<CustomAnalyticsDataRequest>(
            "CustomAnalyticsDataRequest",
            R"({"DeviceId":"dev-1","Platform":"Google","Category":"LoadingRoom","Value":"Lobby"})"),
        Golden<PushNotifRequest>("PushNotifRequest", R"({"PushNotifId":"p-1","PushNotifToken":"t-1"})"),
    };
}

// Holds no state of its own; it only carries the GoldenRecord parameter, so one record's failure
// does not stop the others from being checked.
class GoldenJson : public ::testing::TestWithParam<GoldenRecord> {};

// Comparing the whole text catches more than wrong values: a member that is dropped, renamed,
// moved or formatted differently also makes the strings differ.
TEST_P(GoldenJson, ReadsAndWritesBackEveryMember) {
    std::string error;
    // The message is streamed after the comparison has run, so it shows what the round trip left
    // in error.
    EXPECT_EQ(GetParam().RoundTrip(GetParam().Json, error), GetParam().Json) << error;
}

// Names the tests after their records, for example
// Records/GoldenJson.ReadsAndWritesBackEveryMember/UserData, where the default would be an index.
// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so two goldens cannot share a Name.
INSTANTIATE_TEST_SUITE_P(Records, GoldenJson, ::testing::ValuesIn(Goldens()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

TEST(RecordDefaults, EmptyRecordsWriteTheirDocumentedDefaults) {
    // The full text is compared because the record is small. FirstTime is the one member here that
    // does not start at false, zero or empty, and UserId starts as an empty string, not as null.
    EXPECT_EQ(
        Quendra::Json::Write(MatchRequest{}),
        R"({"UserId":"","MatchFlag":0,"RoomId":0,"Cancelled":false,"SubVersion":0,"MainVersion":0,"FirstTime":true,"GameType":0})");
    // The profile is large, so only chosen fragments are searched for, and a new member elsewhere
    // does not disturb the test. Lists do not share one default: UserItems and EarnedTrophies
    // start as empty arrays, while LobbyOffers starts as null.
    const std::string profile = Quendra::Json::Write(UserData{});
    EXPECT_NE(profile.find(R"("UserItems":[],)"), std::string::npos);
    EXPECT_NE(profile.find(R"("EarnedTrophies":[],)"), std::string::npos);
    EXPECT_NE(profile.find(R"("LobbyOffers":null,)"), std::string::npos);
    EXPECT_NE(profile.find(R"("Silent":false,)"), std::string::npos);

    // A reply without a key keeps the constructor's value: an empty match reply reads as "no match found".
    EXPECT_EQ(Quendra::Json::Read<MatchResponse>("{}").Value().Status, ResponseCode::MatchNotFound);
    // The default is true, so a reader that cleared members whose keys are missing would be caught
    // here.
    EXPECT_TRUE(Quendra::Json::Read<MatchRequest>("{}").Value().FirstTime);
    // An explicit null is not the same as a missing key: it replaces the default empty list with
    // no list at all.
    EXPECT_EQ(Quendra::Json::Read<UserData>(R"({"UserItems":null})").Value().UserItems, std::nullopt);
}

TEST(RecordBadInput, AProfileWithABadValueFailsAsAWholeAndNamesThePlace) {
    // Error is a fragment that must occur somewhere in the message, so the reader may put more
    // text around it.
    struct Case {
        std::string Json;
        const char* Error;
    };
    // The rows take different ways to fail: a quoted number is not converted, a fraction is not
    // rounded into Chips, and enum numbers, enum keys, ranges and object types are checked. They
    // pair with values that kUserData proves acceptable: BotMatchForceChance reads at 255 and
    // fails at 256, and LanguageSetting reads at 12 and fails at 14. The first row also fixes the
    // path format, with the list index in brackets and the member after a dot.
    const Case cases[] = {
        {R"({"UserItems":[{"Amount":"3"}]})", "UserItems[0].Amount: expected an integer, got string"},
        {R"({"Chips":1.5})", "Chips: expected an integer"},
        {R"({"LanguageSetting":14})", "LanguageSetting: 14 is not a member"},
        {R"({"TutorialState":256})", "TutorialState: 256 is not a member"},
        {R"({"ScreenHasNewItemStatusDictionary":{"Basement":true}})", "\"Basement\" is not a valid key"},
        {R"({"BotMatchForceChance":256})", "BotMatchForceChance: 256 is out of range"},
        {R"({"DivisionData":"Silver"})", "DivisionData: expected an object, got string"},
    };
    for (const Case& c : cases) {
        const auto read = Quendra::Json::Read<UserData>(c.Json);
        // EXPECT and not ASSERT, so the remaining rows still run after one fails; the streamed
        // JSON tells which row it was.
        EXPECT_FALSE(read.Ok()) << c.Json;
        EXPECT_NE(read.Error().find(c.Error), std::string::npos) << read.Error();
    }
    // The result of a game has no member 2.
    EXPECT_FALSE(Quendra::Json::Read<MatchResultRequest>(R"({"Result":2})").Ok());
    // The members have a gap, since 2 is refused and 3 is accepted, so a check against the highest
    // number alone would not be enough.
    EXPECT_EQ(Quendra::Json::Read<MatchResultRequest>(R"({"Result":3})").Value().Result, GameResultType::Undefined);
    // Enum keys may also travel as member numbers.
    const auto byNumber = Quendra::Json::Read<UserData>(R"({"ScreenHasNewItemStatusDictionary":{"5":true}})");
    // Must stop the test on failure, because the next line uses the value.
    ASSERT_TRUE(byNumber.Ok()) << byNumber.Error();
    // The key "5" must land on the same entry that the name "Chips" gives in kUserData. Looking it
    // up with at does not create a missing entry.
    EXPECT_TRUE(byNumber.Value().ScreenHasNewItemStatusDictionary->at(ScreenHasNewItemStatus::Chips));
}
